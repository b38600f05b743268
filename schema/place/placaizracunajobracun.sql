-- Calculates the payrolls of a run, all of them or the one header given, set-based: the
-- earnings lines from their wage kinds and units, the contribution rows from and on the gross
-- with the lowest base and the reduction of the first-pillar base, the header's gross and net,
-- the income tax by the personal allowance and the brackets with the HRVI and PPDS remission,
-- taken over the whole month with the employee's other payrolls paid in it, the surtax, the
-- deductions and loans and the payout. Amounts are rounded to the cent where they are written;
-- the headers and their contribution rows are written by one statement each for the whole run.
-- Returns the number of headers calculated. The caller holds the run's lock.
CREATE OR REPLACE FUNCTION PlacaIzracunajObracun(obracun uuid, zaglavlje uuid DEFAULT NULL) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    obr PlacaObracunParametri%ROWTYPE;
    broj integer;
    zag record;
    pmr numeric;
    korak integer;
    izr record;
    nove PlacaZaglavlja[] := '{}';
    dr uuid[] := '{}'; dosn numeric[] := '{}'; ddop numeric[] := '{}'; dbr numeric[] := '{}';
BEGIN
    SELECT * INTO obr FROM PlacaObracunParametri WHERE ID = obracun;
    SELECT coalesce(PostotakMinulogRada, 0) INTO pmr FROM RadneOrganizacije WHERE ID = obr.RadnaOrganizacijaID;
    pmr := coalesce(pmr, 0);

    -- The lines: a gross amount times the coefficient, days at the run's day value, hours at
    -- the work place's value ((points x qualification's coefficient x work coefficient x point
    -- value + fixed allowance) x hours / monthly hours), a net amount grossed up by the rates
    -- taken from the pay (DI), the hours of an average kind at the employee's hourly net of the
    -- months before (the wage kinds that enter the average, over the kind's number of months)
    -- grossed up likewise; the net of a gross less those rates; a wage kind without
    -- contributions carries a net only; "contributions only" zeroes the net of a gross amount
    -- and both the gross and the net of hours. Commuting is paid by days at the employee's daily
    -- ticket. In a run that pays seniority, a wage kind counting it adds to the gross of hours
    -- years x (points x PMR / 100) x hours / monthly hours x qualification's and work
    -- coefficients x point value x K, to a gross amount years x its gross x PMR / 100 (PMR the
    -- entity's percentage a year). A volunteer wage kind pays a volunteer no net of hours or of
    -- a gross amount, and keeps his gross of hours even when the kind pays contributions only.
    -- The lines in two steps: all of them, then the stimulation lines once the nets they are a
    -- percentage of are known.
    korak := 1;
    LOOP
    UPDATE PlacaStavke S SET
        PlacajuSeSamoDoprinosi = x.samodoprinosi, NemaPravoNaUmanjenjeMIO1Osnovice = x.nemapravo,
        NemaIznosaZaIsplatu = x.nemaisplate, MinuliRadBruto = x.minuli,
        BrutoOsnovica = CASE WHEN x.doprinosi THEN x.osnovica ELSE 0 END,
        BrutoPlaca = CASE WHEN NOT x.doprinosi OR (x.samodoprinosi = 1 AND x.sati AND NOT x.volonter) THEN 0
                          ELSE x.bruto END,
        NetoPlaca = x.neto
    FROM (
        SELECT L.ID, c.samodoprinosi, c.nemapravo, c.nemaisplate, a.minuli, c.doprinosi, a.osnovica, b.bruto,
               coalesce(J.ObracunUSatima, 0) = 1 AS sati,
               c.volonter,
               CASE WHEN NOT c.izbruta THEN n.neto
                    WHEN c.volonter AND (J.ObracunUSatima = 1 OR J.ObracunUBrutoIznosu = 1) THEN 0
                    WHEN c.samodoprinosi = 1 AND (J.ObracunUBrutoIznosu = 1 OR J.ObracunUSatima = 1) THEN 0
                    WHEN c.doprinosi THEN round(b.bruto - d.di * b.bruto / 100, 2)
                    ELSE b.bruto END AS neto
          FROM PlacaStavke L
          JOIN PlacaZaglavlja Z ON Z.ID = L.ZaglavljeID
          JOIN PlacaVrsteZarada V ON V.ID = L.VrstaZaradeID
          LEFT JOIN PlacaJMZarada J ON J.ID = V.JMZaradaID,
          LATERAL (SELECT coalesce(sum(D.Postotak), 0) AS di FROM PlacaDoprinosiPrometna D
                    WHERE D.ZaglavljeID = Z.ID AND D.IzPlace = 1) d,
          LATERAL (SELECT coalesce(L.Koeficijent, V.KoeficijentVrsteZarada, 1) AS k,
                          coalesce(V.ObracunDoprinosa, 0) = 1 AS doprinosi,
                          coalesce(V.PlacajuSeSamoDoprinosi, 0) AS samodoprinosi,
                          coalesce(V.NemaPravoNaUmanjenjeMIO1Osnovice, 0) AS nemapravo,
                          coalesce(V.NemaIznosaZaIsplatu, 0) AS nemaisplate,
                          coalesce(J.ObracunUBrutoIznosu, 0) = 1 OR coalesce(J.ObracunUDanima, 0) = 1
                              OR coalesce(J.ObracunPrijevoza, 0) = 1 OR coalesce(J.ObracunUSatima, 0) = 1 AS izbruta,
                          CASE WHEN coalesce(obr.MinuliRad, 0) = 1 AND coalesce(V.ObracunRadnogStaza, 0) = 1
                               THEN PlacaGodineRadnogStaza(Z.DjelatnikID, make_date(obr.GodinaObracuna, obr.MjesecObracuna, 1))
                               ELSE 0 END AS staz,
                          coalesce(V.Volonter, 0) = 1
                              AND coalesce((SELECT S.Naziv = ANY (ARRAY['Volonter', 'Nema iznosa za isplatu'])
                                              FROM KadrovskaStatusiDjelatnika S WHERE S.ID = Z.StatusDjelatnikaID), false)
                              AS volonter) c,
          LATERAL (
              SELECT coalesce(M.BrojBodova, 0) AS bb, coalesce(M.KoeficijentRada, 0) AS kr,
                     CASE WHEN J.ObracunUSatima = 1 THEN
                         coalesce((SELECT SS.KoeficijentStrucneSpreme FROM KadrovskaDjelatnici K
                                     JOIN KadrovskaStrucneSpreme SS ON SS.ID = K.StrucnaSpremaID
                                    WHERE K.ID = Z.DjelatnikID), 0) END AS kss
                FROM (SELECT 1) o
                LEFT JOIN LATERAL (
                    SELECT R.BrojBodova, R.KoeficijentRada FROM KadrovskaDjelatniciRadnaMjesta R
                     WHERE J.ObracunUSatima = 1 AND R.DjelatnikID = Z.DjelatnikID
                       AND R.RadnaOrganizacijaID = Z.RadnaOrganizacijaID
                       AND R.OdDatuma::date <= obr.DatumIsplate::date
                       AND (R.DoDatuma IS NULL OR R.DoDatuma::date >= obr.DatumIsplate::date)
                     ORDER BY R.OdDatuma DESC LIMIT 1) M ON true) rm,
          LATERAL (
              SELECT sum(A.neto) AS neto, sum(A.sati) AS sati
                FROM PlacaProsjekDjelatnika(Z.DjelatnikID, obr.GodinaObracuna, obr.MjesecObracuna,
                                            coalesce(V.BrojMjeseciProsjeka, 0)) A
               WHERE J.ObracunUProsjeku = 1) pr,
          LATERAL (
              SELECT CASE WHEN J.ObracunUProsjeku = 1 THEN
                              CASE WHEN coalesce(pr.sati, 0) = 0 THEN 0
                                   ELSE round(coalesce(L.BrojSati, 0) * pr.neto / pr.sati * c.k, 2) END
                          ELSE round(coalesce(L.NetoPlaca, 0), 2) END AS neto) n,
          LATERAL (
              SELECT CASE WHEN J.ObracunUBrutoIznosu = 1 THEN coalesce(L.BrutoOsnovica, 0)
                          WHEN J.ObracunPrijevoza = 1 THEN
                              round(coalesce(L.BrojDana, 0) * coalesce((
                                  SELECT P.CijenaDnevneKarte FROM KadrovskaDjelatniciPrebivalista P
                                   WHERE P.DjelatnikID = Z.DjelatnikID AND P.OdDatuma::date <= obr.DatumIsplate::date
                                     AND (P.DoDatuma IS NULL OR P.DoDatuma::date >= obr.DatumIsplate::date)
                                   ORDER BY P.OdDatuma DESC LIMIT 1), 0), 2)
                          WHEN J.ObracunUDanima = 1 THEN round(coalesce(L.BrojDana, 0) * coalesce(obr.VrijednostDana, 0), 2)
                          WHEN J.ObracunUSatima = 1 THEN
                              CASE WHEN coalesce(obr.MjesecnaSatnica, 0) = 0 THEN 0
                                   ELSE round((rm.bb * rm.kss * rm.kr * coalesce(obr.VrijednostBoda, 0)
                                               + coalesce(obr.IznosStalnogDodatka, 0))
                                              * coalesce(L.BrojSati, 0) / obr.MjesecnaSatnica, 2) END
                          WHEN J.ObracunUNetoIznosu = 1 OR J.ObracunIsplataNaRuke = 1 OR J.ObracunUProsjeku = 1 THEN
                              CASE WHEN c.doprinosi AND c.k <> 0 AND d.di < 100
                                   THEN round(n.neto / (1 - d.di / 100) / c.k, 2)
                                   ELSE 0 END
                          ELSE coalesce(L.BrutoOsnovica, 0) END AS osnovica,
                     CASE WHEN J.ObracunUDanima = 1 OR J.ObracunPrijevoza = 1 THEN coalesce(L.MinuliRadBruto, 0)
                          WHEN J.ObracunUSatima = 1 THEN
                              CASE WHEN coalesce(obr.MjesecnaSatnica, 0) = 0 THEN 0
                                   ELSE round(c.staz * (rm.bb * pmr / 100) * coalesce(L.BrojSati, 0) / obr.MjesecnaSatnica
                                              * rm.kss * rm.kr * coalesce(obr.VrijednostBoda, 0) * c.k, 2) END
                          WHEN J.ObracunUBrutoIznosu = 1 THEN round(c.staz * c.k * coalesce(L.BrutoOsnovica, 0) * pmr / 100, 2)
                          ELSE 0 END AS minuli) a0,
          -- A net grossed up by one division may come back a cent off once each contribution is
          -- rounded: the gross basis stays when its gross, less each contribution from the pay
          -- rounded, gives the net exactly; else it is the smallest of the cents around it that does.
          LATERAL (
              SELECT CASE WHEN a0.osnovica <> 0 AND (J.ObracunUNetoIznosu = 1 OR J.ObracunIsplataNaRuke = 1
                                                     OR J.ObracunUProsjeku = 1) THEN
                          coalesce((SELECT q.o FROM generate_series(-2, 2) s(i),
                                           LATERAL (SELECT a0.osnovica + s.i * 0.01 AS o) q
                                     WHERE round(c.k * q.o, 2)
                                           - (SELECT coalesce(sum(round(D.Postotak / 100 * round(c.k * q.o, 2), 2)), 0)
                                                FROM PlacaDoprinosiPrometna D
                                               WHERE D.ZaglavljeID = Z.ID AND D.IzPlace = 1) = n.neto
                                     ORDER BY s.i <> 0, s.i LIMIT 1), a0.osnovica)
                          ELSE a0.osnovica END AS osnovica,
                     a0.minuli) a,
          LATERAL (SELECT round(c.k * a.osnovica + a.minuli, 2) AS bruto) b
         WHERE Z.ObracunID = obracun AND (zaglavlje IS NULL OR Z.ID = zaglavlje)
           AND (korak = 1 OR (coalesce(V.Stimulacija, 0) = 1 AND L.StimulacijaPostotak IS NOT NULL))) x
    WHERE S.ID = x.ID;
    EXIT WHEN korak = 2;
    -- A stimulation line: its net is its percentage of the net of the payroll's lines that enter
    -- the stimulation base (times 1 + years of service x PMR / 100 when the kind counts seniority);
    -- its gross then follows from that net as an agreed net's does.
    UPDATE PlacaStavke S SET NetoPlaca = x.neto
      FROM (SELECT L.ID,
                   CASE WHEN coalesce(V.ObracunRadnogStaza, 0) = 1
                        THEN round((PlacaGodineRadnogStaza(Z.DjelatnikID, make_date(obr.GodinaObracuna, obr.MjesecObracuna, 1))
                                    * pmr / 100 + 1) * t.neto, 2)
                        ELSE t.neto END AS neto
              FROM PlacaStavke L
              JOIN PlacaZaglavlja Z ON Z.ID = L.ZaglavljeID
              JOIN PlacaVrsteZarada V ON V.ID = L.VrstaZaradeID,
              LATERAL (SELECT round(L.StimulacijaPostotak / 100 * coalesce((
                                  SELECT sum(B.NetoPlaca) FROM PlacaStavke B JOIN PlacaVrsteZarada BV ON BV.ID = B.VrstaZaradeID
                                   WHERE B.ZaglavljeID = L.ZaglavljeID AND BV.ObracunStimulacije = 1), 0), 2) AS neto) t
             WHERE Z.ObracunID = obracun AND (zaglavlje IS NULL OR Z.ID = zaglavlje)
               AND V.Stimulacija = 1 AND L.StimulacijaPostotak IS NOT NULL) x
     WHERE S.ID = x.ID;
    EXIT WHEN NOT FOUND;
    korak := 2;
    END LOOP;

    -- Each payroll: the contribution rows, the header's gross and net, the tax and the payout.
    broj := 0;
    FOR zag IN SELECT ID FROM PlacaZaglavlja WHERE ObracunID = obracun AND (zaglavlje IS NULL OR ID = zaglavlje)
             ORDER BY RedniBroj LOOP
        SELECT * INTO izr FROM PlacaIzracunajZaglavlje(zag.ID, obr);
        nove := nove || izr.zaglavlje;
        FOR i IN 1 .. coalesce(cardinality(izr.redovi), 0) LOOP
            dr := dr || izr.redovi[i]; dosn := dosn || izr.osnovice[i];
            ddop := ddop || izr.doprinosi[i]; dbr := dbr || izr.brutoosnovice[i];
        END LOOP;
        broj := broj + 1;
    END LOOP;
    UPDATE PlacaDoprinosiPrometna R SET IznosOsnovice = x.o, IznosDoprinosa = x.i, BrutoOsnovica = x.b
      FROM unnest(dr, dosn, ddop, dbr) x(id, o, i, b)
     WHERE R.ID = x.id;
    UPDATE PlacaZaglavlja Z SET
        StvarniSatiRada = n.StvarniSatiRada, MinuliNeto = n.MinuliNeto, MinuliBruto = n.MinuliBruto,
        SatiUkupno = n.SatiUkupno, BrutoUkupno = n.BrutoUkupno,
        MIO1OsnovicaBezPravaNaUmanjenje = n.MIO1OsnovicaBezPravaNaUmanjenje,
        MIO1OsnovicaSaPravomNaUmanjenje = n.MIO1OsnovicaSaPravomNaUmanjenje, MIO1BrutoOsnovica = n.MIO1BrutoOsnovica,
        MIO1IznosUmanjenja = n.MIO1IznosUmanjenja, OznakaNacinaUmanjenjaOsnoviceMIO1 = n.OznakaNacinaUmanjenjaOsnoviceMIO1,
        NetoUkupno = n.NetoUkupno, IznosNaknada = n.IznosNaknada, IskoristenePremijeIznos = n.IskoristenePremijeIznos,
        IskoristenoOslobodjenjeIznos = n.IskoristenoOslobodjenjeIznos, PoreznaOsnovicaIznos = n.PoreznaOsnovicaIznos,
        PorezIznos = n.PorezIznos, PrirezIznos = n.PrirezIznos, IznosUmanjenjaPorezaZaHRVI = n.IznosUmanjenjaPorezaZaHRVI,
        IznosUmanjenjaPorezaZaPPDS = n.IznosUmanjenjaPorezaZaPPDS,
        IznosUmanjenjaPorezaZaMlade = n.IznosUmanjenjaPorezaZaMlade, IznosObustava = n.IznosObustava,
        KrizniPorezID = n.KrizniPorezID, KrizniPorezStopa = n.KrizniPorezStopa, KrizniPorezOsnovica = n.KrizniPorezOsnovica,
        KrizniPorezIznos = n.KrizniPorezIznos, IznosIsplataNaRuke = n.IznosIsplataNaRuke,
        IznosNemaIznosaZaIsplatu = n.IznosNemaIznosaZaIsplatu,
        PostotakNetoIsplateNaZasticeniRacun = n.PostotakNetoIsplateNaZasticeniRacun,
        IznosNetoIsplateNaZasticeniRacun = n.IznosNetoIsplateNaZasticeniRacun
      FROM unnest(nove) n
     WHERE Z.ID = n.ID;
    RETURN broj;
END
$$;
