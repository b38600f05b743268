-- Calculates the payrolls of a run, all of them or the one header given, set-based: the
-- earnings lines from their wage kinds and units, the contribution rows from and on the gross
-- with the lowest base and the reduction of the first-pillar base, the header's gross and net,
-- the income tax by the personal allowance and the brackets with the HRVI and PPDS remission,
-- taken over the whole month with the employee's other payrolls paid in it, the surtax, the
-- deductions and loans and the payout. Amounts are rounded to the cent where they are written.
-- Returns the number of headers calculated. The caller holds the run's lock.
CREATE OR REPLACE FUNCTION PlacaIzracunajObracun(obracun uuid, zaglavlje uuid DEFAULT NULL) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    obr PlacaObracunParametri%ROWTYPE;
    broj integer;
    zag record;
BEGIN
    SELECT * INTO obr FROM PlacaObracunParametri WHERE ID = obracun;

    -- The lines: a gross amount times the coefficient, days at the run's day value, a net
    -- amount grossed up by the rates taken from the pay (DI); the net of a gross less those
    -- rates; a wage kind without contributions carries a net only.
    UPDATE PlacaStavke S SET
        PlacajuSeSamoDoprinosi = x.samodoprinosi, NemaPravoNaUmanjenjeMIO1Osnovice = x.nemapravo,
        NemaIznosaZaIsplatu = x.nemaisplate, MinuliRadBruto = x.minuli,
        BrutoOsnovica = CASE WHEN x.doprinosi THEN x.osnovica ELSE 0 END,
        BrutoPlaca = CASE WHEN x.doprinosi THEN x.bruto ELSE 0 END,
        NetoPlaca = x.neto
    FROM (
        SELECT L.ID, c.samodoprinosi, c.nemapravo, c.nemaisplate, a.minuli, c.doprinosi, a.osnovica, b.bruto,
               CASE WHEN NOT c.izbruta THEN round(coalesce(L.NetoPlaca, 0), 2)
                    WHEN c.samodoprinosi = 1 AND J.ObracunUBrutoIznosu = 1 THEN 0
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
                              OR coalesce(J.ObracunPrijevoza, 0) = 1 AS izbruta) c,
          LATERAL (
              SELECT CASE WHEN J.ObracunUBrutoIznosu = 1 THEN coalesce(L.BrutoOsnovica, 0)
                          WHEN J.ObracunUDanima = 1 THEN round(coalesce(L.BrojDana, 0) * coalesce(obr.VrijednostDana, 0), 2)
                          WHEN J.ObracunUNetoIznosu = 1 OR J.ObracunIsplataNaRuke = 1 THEN
                              CASE WHEN c.doprinosi AND c.k <> 0 AND d.di < 100
                                   THEN round(round(coalesce(L.NetoPlaca, 0), 2) / (1 - d.di / 100) / c.k, 2)
                                   ELSE 0 END
                          ELSE coalesce(L.BrutoOsnovica, 0) END AS osnovica,
                     CASE WHEN J.ObracunUDanima = 1 THEN coalesce(L.MinuliRadBruto, 0) ELSE 0 END AS minuli) a,
          LATERAL (SELECT round(c.k * a.osnovica + a.minuli, 2) AS bruto) b
         WHERE Z.ObracunID = obracun AND (zaglavlje IS NULL OR Z.ID = zaglavlje)) x
    WHERE S.ID = x.ID;

    -- Each payroll: the contribution rows, the header's gross and net, the tax and the payout.
    broj := 0;
    FOR zag IN SELECT * FROM PlacaZaglavlja WHERE ObracunID = obracun AND (zaglavlje IS NULL OR ID = zaglavlje)
             ORDER BY RedniBroj LOOP
        PERFORM PlacaIzracunajZaglavlje(zag.ID, obr);
        broj := broj + 1;
    END LOOP;
    RETURN broj;
END
$$;
