-- Calculates one payroll of a run from its computed lines: the contribution rows (the lowest
-- base when the gross is below it and no sick leave is in it; each row's base capped by its own
-- highest base over the month, with the employee's other payrolls paid in it, whoever the
-- employee is; the first-pillar base reduced by
-- the band of the reducing row, measured on the month's gross with the employee's other
-- payrolls paid in the month, or by the amount on the header ("2"), or from the gross of all
-- his employers ("3")), the header's gross and net (a cent of rounding of the lines charged to
-- the contribution line with the largest net), the personal allowance, the tax by the brackets
-- over the month, the young workers' relief (the tax row's share of the tax on the part of the
-- month's base up to the first limit, at the first rate), the HRVI and PPDS remission, the surtax, the deductions and loans, the crisis
-- tax, the payout on hand and its share paid to a protected account. Writes the lines' rounding
-- and the deductions' amounts; answers the header as calculated and the contribution rows'
-- bases and amounts, which the run's routine writes for all its payrolls at once.
CREATE OR REPLACE FUNCTION PlacaIzracunajZaglavlje(zid uuid, obr PlacaObracunParametri, OUT zaglavlje PlacaZaglavlja,
                                                   OUT redovi uuid[], OUT osnovice numeric[], OUT doprinosi numeric[],
                                                   OUT brutoosnovice numeric[])
LANGUAGE plpgsql AS $$
DECLARE
    h PlacaZaglavlja%ROWTYPE;
    d record;
    t PlacaPorezi%ROWTYPE;
    s numeric; sn numeric; sk numeric; st numeric; sm numeric; sh numeric;
    b0 numeric; w0 numeric; r0 numeric; bolovanje boolean; nemaisplate boolean; najmanja numeric;
    p numeric; pm numeric; b numeric; w numeric; r numeric; g numeric; u numeric := 0;
    prevg numeric := 0; prevr numeric := 0; mc text; nizi boolean; gornja numeric;
    rr numeric; umanjenje numeric; razlika numeric; volonter boolean;
    alw numeric; r1 numeric; l1 numeric; r2 numeric; l2 numeric; r3 numeric; l3 numeric; r4 numeric; l4 numeric;
    hrvi numeric := 0; ppds numeric := 0; osnovica numeric; porez numeric; prirez numeric; oslob numeric;
    umhrvi numeric := 0; umppds numeric := 0; isplata numeric; obustave numeric;
    ml numeric := 0; umladi numeric := 0; my numeric := 0;
    ob numeric := 0; oo numeric := 0; op numeric := 0; ot numeric := 0; oh numeric := 0; od numeric := 0;
    oki numeric := 0; okb numeric := 0; mjesecni numeric; prihod numeric;
    kp PlacaKrizniPorezi%ROWTYPE; kstopa numeric := 0; kosnovica numeric; kiznos numeric;
    zasticeni numeric; zpostotak numeric; zaktivan boolean;
    di numeric; red record; izn numeric; rata numeric; ostatak numeric; premije numeric := 0;
    krediti numeric; nova_osnovica numeric; novi_doprinos numeric; nova_bruto numeric;
    mp numeric; mo numeric; mt numeric; mb numeric; mh numeric; md numeric; mki numeric; mkb numeric;
    oporeziva boolean; zasticena boolean; zasticeni_zahtjev numeric;
BEGIN
    redovi := '{}'; osnovice := '{}'; doprinosi := '{}'; brutoosnovice := '{}';
    -- What the routine reads once: the header, then by one statement the sums of its lines, the
    -- facts of its contribution rows, the employee's status, relief and protected account, and
    -- the amounts of his other payrolls paid in the month.
    SELECT * INTO h FROM PlacaZaglavlja WHERE ID = zid;
    SELECT q1.*, q2.*, q3.*, q4.*
      INTO s, b0, w0, bolovanje, nemaisplate, sm, sh, sn, sk, st, zasticeni, krediti,
           najmanja, di,
           volonter, zaktivan, zpostotak, hrvi, ppds,
           prevg, prevr, mp, mo, mt, mb, mh, md, mki, mkb, my
      FROM (SELECT coalesce(sum(S.BrutoPlaca), 0),
                  coalesce(sum(S.BrutoPlaca) FILTER (WHERE V.ObracunDoprinosa = 1), 0),
                  coalesce(sum(S.BrutoPlaca) FILTER (WHERE V.ObracunDoprinosa = 1 AND V.NemaPravoNaUmanjenjeMIO1Osnovice = 1), 0),
                  coalesce(bool_or(V.Bolovanje = 1), false), coalesce(bool_or(S.NemaIznosaZaIsplatu = 1), false),
                  coalesce(sum(S.MinuliRadBruto), 0), coalesce(sum(S.BrojSati) FILTER (WHERE V.UlaziUSatnicu = 1), 0),
                  coalesce(sum(S.NetoPlaca), 0),
                  coalesce(sum(S.NetoPlaca) FILTER (WHERE coalesce(V.ObracunPoreza, 0) = 0 AND coalesce(V.ObracunDoprinosa, 0) = 0), 0),
                  coalesce(sum(S.NetoPlaca) FILTER (WHERE V.ObracunPoreza = 1), 0),
                  coalesce(sum(S.NetoPlaca) FILTER (WHERE V.ZasticenoOdOvrhe = 1), 0),
                  coalesce((SELECT sum(IznosKredita) FROM PlacaKreditiPrometna WHERE ZaglavljeID = zid), 0)
                  FROM PlacaStavke S JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID
                  WHERE S.ZaglavljeID = zid) q1,
           (SELECT max(NajmanjaOsnovica), coalesce(sum(Postotak) FILTER (WHERE IzPlace = 1), 0)
                  FROM PlacaDoprinosiPrometna WHERE ZaglavljeID = zid) q2,
           (SELECT coalesce((SELECT S.Naziv = ANY (ARRAY['Volonter', 'Nema iznosa za isplatu'])
                  FROM KadrovskaStatusiDjelatnika S WHERE S.ID = h.StatusDjelatnikaID), false),
                  coalesce(K.PlaceZasticeniRacunJeAktivan, 0) = 1, coalesce(K.PlacePostotakNetoZaIsplatuNaZasticeniRacun, 0),
                  coalesce(O.hrvi, 0), coalesce(O.ppds, 0)
                  FROM (SELECT 1) x
                  LEFT JOIN KadrovskaDjelatnici K ON K.ID = h.DjelatnikID
                  LEFT JOIN LATERAL (
                  SELECT O.PostoUmanjenjaPorezaZaHRVI AS hrvi, O.PostoUmanjenjaPorezaZaPPDS AS ppds
                  FROM KadrovskaDjelatniciOslobodjenja O
                  WHERE O.DjelatnikID = h.DjelatnikID AND O.OdDatuma::date <= obr.DatumIsplate::date
                  AND (O.DoDatuma IS NULL OR O.DoDatuma::date >= obr.DatumIsplate::date)
                  ORDER BY O.OdDatuma DESC LIMIT 1) O ON true) q3,
           (SELECT coalesce(sum(Y.MIO1BrutoOsnovica), 0), coalesce(sum(Y.MIO1OsnovicaSaPravomNaUmanjenje), 0),
                  coalesce(sum(Y.IskoristenePremijeIznos), 0), coalesce(sum(Y.IskoristenoOslobodjenjeIznos), 0),
                  coalesce(sum(Y.PorezIznos), 0), coalesce(sum(Y.PoreznaOsnovicaIznos), 0),
                  coalesce(sum(Y.IznosUmanjenjaPorezaZaHRVI), 0), coalesce(sum(Y.IznosUmanjenjaPorezaZaPPDS), 0),
                  coalesce(sum(Y.KrizniPorezIznos), 0), coalesce(sum(Y.KrizniPorezOsnovica), 0),
                  coalesce(sum(Y.IznosUmanjenjaPorezaZaMlade), 0)
                  FROM PlacaZaglavlja Y JOIN PlacaObracunParametri P ON P.ID = Y.ObracunID
                  WHERE Y.DjelatnikID = h.DjelatnikID AND Y.RadnaOrganizacijaID = h.RadnaOrganizacijaID
                  AND P.VrstaDohotkaID = obr.VrstaDohotkaID AND P.ID <> obr.ID
                  AND date_trunc('month', P.DatumIsplate) = date_trunc('month', obr.DatumIsplate)) q4;
    s := round(s, 2);
    r0 := b0 - w0;
    SELECT * INTO t FROM PlacaPorezi WHERE ID = h.PoreziID;
    p := coalesce(h.PostotakPromjeneOsnoviceDoprinosaZaPlacu, 0);
    pm := coalesce(h.PostotakPrimjeneOsnoviceMIO1, 0);
    mc := coalesce(h.OznakaNacinaUmanjenjaOsnoviceMIO1, '');
    nizi := coalesce(najmanja, 0) <> 0 AND najmanja > s AND NOT bolovanje;

    -- The line bases, scaled by the percentage of the base when it is set.
    b := CASE WHEN nizi THEN najmanja ELSE b0 END;
    w := CASE WHEN w0 = 0 THEN 0 WHEN nizi THEN najmanja ELSE w0 END;
    IF p <> 0 THEN
        b := b / 100 * p;
        w := w / 100 * p;
        r := CASE WHEN r0 = 0 THEN 0 WHEN nizi THEN najmanja / 100 * p
                  WHEN mc = '3' THEN coalesce(h.IznosBrutoPlaceSvihPoslodavaca, 0) / 100 * p ELSE r0 / 100 * p END;
    ELSE
        r := r0;
    END IF;
    g := r;

    -- Each contribution row.
    FOR d IN SELECT * FROM PlacaDoprinosiPrometna WHERE ZaglavljeID = zid
             ORDER BY coalesce(BrutoUmanjenjeFiksniIznos, 0), Naziv LOOP
        nova_osnovica := 0; novi_doprinos := 0; nova_bruto := 0;
        -- The row's highest base (none when 0), scaled as the bases are.
        gornja := CASE WHEN coalesce(d.NajvecaOsnovica, 0) <= 0 THEN NULL
                       WHEN p <> 0 THEN d.NajvecaOsnovica / 100 * p ELSE d.NajvecaOsnovica END;
        IF s = 0 THEN
            NULL;
        ELSIF coalesce(d.BrutoUmanjenjeFiksniIznos, 0) <= 0 AND coalesce(d.BrutoUmanjenjeNemaPravo, 0) = 0 THEN
            nova_osnovica := CASE WHEN p <> 0 THEN p * ((CASE WHEN nizi THEN b ELSE s END) / 100)
                                  WHEN nizi THEN b ELSE s END;
            novi_doprinos := round(d.Postotak / 100 * b, 2);
            -- The highest base caps the month: what is left of it after the bases of the same
            -- contribution on the employee's other payrolls paid in the month.
            IF gornja IS NOT NULL THEN
                gornja := greatest(gornja - coalesce((
                    SELECT sum(D2.IznosOsnovice)
                      FROM PlacaDoprinosiPrometna D2
                      JOIN PlacaOsnovniDoprinosiStavke V2 ON V2.ID = D2.OsnovniDoprinosiStavkeID
                      JOIN PlacaZaglavlja Y ON Y.ID = D2.ZaglavljeID
                      JOIN PlacaObracunParametri P ON P.ID = Y.ObracunID
                     WHERE V2.ZaglavljeID = (SELECT V1.ZaglavljeID FROM PlacaOsnovniDoprinosiStavke V1
                                              WHERE V1.ID = d.OsnovniDoprinosiStavkeID)
                       AND Y.DjelatnikID = h.DjelatnikID AND Y.RadnaOrganizacijaID = h.RadnaOrganizacijaID
                       AND P.VrstaDohotkaID = obr.VrstaDohotkaID AND P.ID <> obr.ID
                       AND date_trunc('month', P.DatumIsplate) = date_trunc('month', obr.DatumIsplate)), 0), 0);
            END IF;
            IF gornja < b THEN
                nova_osnovica := gornja;
                novi_doprinos := round(d.Postotak / 100 * gornja, 2);
            END IF;
        ELSIF d.BrutoUmanjenjeFiksniIznos > 0 AND r > 0 THEN
            rr := r;
            IF prevg <> 0 OR prevr <> 0 THEN
                rr := rr + prevg;
            END IF;
            nova_bruto := CASE WHEN p <> 0 THEN p * (rr / 100) ELSE rr END;
            IF mc = '3' THEN
                rr := greatest(b - pm * (coalesce(d.BrutoUmanjenjeKoeficijent, 0) *
                                         (coalesce(d.BrutoUmanjenjeGornjaGranica, 0) -
                                          coalesce(h.IznosBrutoPlaceSvihPoslodavaca, 0))) / 100, 0);
                g := b;
                IF pm = 0 THEN mc := '0'; END IF;
                IF gornja < g THEN g := gornja; rr := least(rr, gornja); END IF;
            ELSIF mc = '2' THEN
                rr := greatest(b - coalesce(h.MIO1IznosUmanjenja, 0), 0);
                g := b;
                IF coalesce(h.MIO1IznosUmanjenja, 0) = 0 THEN mc := '0'; END IF;
                IF gornja < g THEN g := gornja; rr := least(rr, gornja); END IF;
            ELSE
                -- Above the highest base (the month's, with his other payrolls) nothing is reduced.
                IF gornja < rr THEN
                    rr := gornja;
                    g := greatest(gornja - prevg, 0);
                    mc := '0';
                ELSIF rr <= coalesce(d.BrutoUmanjenjeDonjaGranica, 0) THEN
                    rr := greatest(rr - pm * d.BrutoUmanjenjeFiksniIznos / 100, 0);
                    mc := '1';
                ELSIF rr <= coalesce(d.BrutoUmanjenjeGornjaGranica, 0) THEN
                    rr := rr - pm * (coalesce(d.BrutoUmanjenjeKoeficijent, 0) * (d.BrutoUmanjenjeGornjaGranica - rr)) / 100;
                    mc := '1';
                ELSE
                    mc := '0';
                END IF;
                IF pm = 0 THEN mc := '0'; END IF;
                IF prevr <> 0 THEN rr := rr - prevr; END IF;
            END IF;
            r := rr;
            nova_osnovica := rr;
            novi_doprinos := round(d.Postotak / 100 * rr, 2);
        ELSIF d.BrutoUmanjenjeNemaPravo = 1 AND w <> 0 THEN
            nova_osnovica := CASE WHEN p <> 0 THEN p * (least(w, coalesce(gornja, w)) / 100)
                                  ELSE least(w, coalesce(gornja, w)) END;
            novi_doprinos := round(d.Postotak / 100 * least(w, coalesce(gornja, w)), 2);
            mc := '0';
        END IF;
        redovi := redovi || d.ID;
        osnovice := osnovice || nova_osnovica;
        doprinosi := doprinosi || novi_doprinos;
        brutoosnovice := brutoosnovice || nova_bruto;
        IF d.IzPlace = 1 THEN
            u := u + novi_doprinos;
        END IF;
    END LOOP;

    -- The net: the gross less the contributions from it; a rounding difference of the lines
    -- goes to the contribution line with the largest net.
    IF NOT volonter THEN
        razlika := round(sn - sk, 2) - (s - u);
        IF razlika <> 0 THEN
            UPDATE PlacaStavke L SET NetoPlaca = L.NetoPlaca - razlika FROM PlacaVrsteZarada V
             WHERE L.ID = (SELECT S.ID FROM PlacaStavke S JOIN PlacaVrsteZarada X ON X.ID = S.VrstaZaradeID
                            WHERE S.ZaglavljeID = zid AND X.ObracunDoprinosa = 1 AND S.NetoPlaca <> 0
                            ORDER BY S.NetoPlaca DESC LIMIT 1)
               AND V.ID = L.VrstaZaradeID
            RETURNING coalesce(V.ObracunPoreza, 0) = 1, coalesce(V.ZasticenoOdOvrhe, 0) = 1 INTO oporeziva, zasticena;
            IF coalesce(oporeziva, false) THEN st := st - razlika; END IF;
            IF coalesce(zasticena, false) THEN zasticeni := zasticeni - razlika; END IF;
        END IF;
    END IF;
    sk := round(sk, 2);
    st := round(st, 2);

    -- The deductions: a percentage of the net, the gross or the payout (the last one set wins),
    -- or the instalment, the first one while no other payroll has taken an amount of the deduction,
    -- never more than the balance left when the deduction has one. Premiums with tax relief are
    -- counted up to the tax row's limit.
    obustave := krediti;
    FOR red IN SELECT R.ID, DJ.ID AS obustava, coalesce(DJ.ObustavaAktivna, 0) AS aktivna,
                    coalesce(O.PostotakNaNeto, 0) AS nn, coalesce(O.PostotakNaBruto, 0) AS nb,
                    coalesce(O.PostotakNaIsplatu, 0) AS ni, coalesce(DJ.SaldoSeSmanjuje, 0) AS saldo,
                    coalesce(DJ.KoristenjeOlaksice, 0) AS olaksica, coalesce(DJ.UkupanIznos, 0) AS ukupno,
                    coalesce(DJ.DonosSaldaKredita, 0) AS donos, coalesce(DJ.IznosPrveRate, 0) AS prva,
                    coalesce(DJ.IznosOstaleRate, 0) AS ostale
               FROM PlacaObustavePrometna R
               JOIN PlacaDjelatnikObustave DJ ON DJ.ID = R.DjelatnikObustaveID
               JOIN PlacaObustave O ON O.ID = DJ.ZaglavljeID
              WHERE R.ZaglavljeID = zid ORDER BY O.Naziv, R.ID LOOP
        izn := 0;
        IF coalesce(obr.ObradaObustava, 0) = 1 AND red.aktivna = 1 AND s > 0 THEN
            IF red.nn > 0 THEN izn := red.nn * (s * (1 - di / 100)) / 100; END IF;
            IF red.nb > 0 THEN izn := red.nb * s / 100; END IF;
            IF red.ni > 0 THEN izn := red.ni * (s * (1 - di / 100)) / 100; END IF;
            IF red.nn = 0 AND red.nb = 0 AND red.ni = 0 THEN
                rata := CASE WHEN NOT EXISTS (SELECT 1 FROM PlacaObustavePrometna X
                                               WHERE X.DjelatnikObustaveID = red.obustava AND X.ID <> red.ID
                                                 AND X.ZaglavljeID IS NOT NULL AND coalesce(X.Iznos, 0) <> 0)
                             THEN red.prva ELSE red.ostale END;
                IF red.saldo = 1 THEN
                    SELECT red.ukupno - red.donos - coalesce(sum(X.Iznos) FILTER (WHERE X.ID <> red.ID), 0)
                           + coalesce(sum(X.IznosKorekcije), 0) INTO ostatak
                      FROM PlacaObustavePrometna X WHERE X.DjelatnikObustaveID = red.obustava;
                    IF ostatak <> 0 THEN
                        izn := CASE WHEN rata > ostatak THEN ostatak ELSE rata END;
                    END IF;
                ELSE
                    izn := rata;
                END IF;
            END IF;
            izn := greatest(round(izn, 2), 0);
            IF red.olaksica = 1 THEN premije := round(premije + izn, 2); END IF;
        END IF;
        IF premije > coalesce(t.NeoporezivaOsnovicaOsiguranja, 0) THEN
            premije := coalesce(t.NeoporezivaOsnovicaOsiguranja, 0);
        END IF;
        UPDATE PlacaObustavePrometna SET Iznos = izn WHERE ID = red.ID;
        obustave := obustave + izn;
    END LOOP;

    -- The allowance and the rates.
    alw := CASE WHEN coalesce(t.NeoporeziviOsobniOdbitak, 0) <> 0
                THEN round(coalesce(t.NeoporezivaOsnovica, 0) * coalesce(h.KoeficijentOslobodjenja, 0) +
                           t.NeoporeziviOsobniOdbitak * coalesce(h.PZ_FaktorOsobni, 0), 2)
                ELSE round(coalesce(t.NeoporezivaOsnovica, 0) * (coalesce(h.PZ_FaktorOsobni, 0) +
                                                                  coalesce(h.KoeficijentOslobodjenja, 0)), 2) END;
    IF coalesce(h.PZ_PrvaPoreznaStopa, 0) <> 0 THEN
        r1 := h.PZ_PrvaPoreznaStopa; l1 := coalesce(h.PZ_PrvaPoreznaGranica, 0);
        r2 := coalesce(h.PZ_DrugaPoreznaStopa, 0); l2 := coalesce(h.PZ_DrugaPoreznaGranica, 0);
    ELSE
        r1 := coalesce(t.PrvaPoreznaStopa, 0); l1 := coalesce(t.PrvaPoreznaGranica, 0);
        r2 := coalesce(t.DrugaPoreznaStopa, 0); l2 := coalesce(t.DrugaPoreznaGranica, 0);
    END IF;
    r3 := coalesce(t.TrecaPoreznaStopa, 0); l3 := coalesce(t.TrecaPoreznaGranica, 0);
    r4 := coalesce(t.CetvrtaPoreznaStopa, 0); l4 := coalesce(t.CetvrtaPoreznaGranica, 0);
    ml := coalesce(t.PostoUmanjenjaPorezaZaMlade, 0);

    -- The payroll's own tax.
    osnovica := st - alw - premije;
    IF osnovica <= 0 THEN
        oslob := st; osnovica := 0; porez := 0;
    ELSE
        oslob := alw;
        porez := round(PlacaPorezPoGranicama(osnovica, r1, l1, r2, l2, r3, l3, r4, l4, coalesce(h.PorezIznos, 0)), 2);
        umladi := round(least(osnovica, l1) * r1 / 100 * ml / 100, 2); porez := porez - umladi;
    END IF;
    umhrvi := round(porez / 100 * hrvi, 2); porez := porez - umhrvi;
    umppds := round(porez / 100 * ppds, 2); porez := porez - umppds;

    -- Over the month, with the employee's other payrolls paid in it.
    IF oslob + premije + osnovica > 0 THEN
        op := mp; oo := mo; ot := mt; ob := mb; oh := mh; od := md; oki := mki; okb := mkb;
        prihod := ob + oo + op + st;
        premije := least(premije, greatest(coalesce(t.NeoporezivaOsnovicaOsiguranja, 0) - op, 0));
        mjesecni := greatest(prihod - alw - op - premije, 0);
        porez := PlacaPorezPoGranicama(mjesecni, r1, l1, r2, l2, r3, l3, r4, l4, porez + umladi);
        oslob := CASE WHEN alw > prihod THEN prihod - oo ELSE alw - oo END;
        -- The relief of the month's base less what the month's other payrolls got.
        umladi := round(least(mjesecni, l1) * r1 / 100 * ml / 100, 2) - my;
        porez := round(porez - umladi - my - ot - oh - od, 2);
        umhrvi := round(porez / 100 * hrvi, 2); porez := porez - umhrvi;
        umppds := round(porez / 100 * ppds, 2); porez := porez - umppds;
        osnovica := round(mjesecni - ob, 2);
    END IF;
    prirez := round(coalesce(h.PrirezPostotak, 0) * porez / 100, 2);
    obustave := round(obustave, 2);
    isplata := sk + round(CASE WHEN volonter THEN 0 ELSE s - u END - porez - prirez, 2);

    -- The crisis tax of the payment day, on the month's net paid out.
    SELECT * INTO kp FROM PlacaKrizniPorezi
     WHERE VrstaDohotkaID = obr.VrstaDohotkaID AND VaziOdDatuma::date <= obr.DatumIsplate::date
     ORDER BY VaziOdDatuma DESC LIMIT 1;
    kosnovica := okb + (isplata - sk);
    IF kp.PrvaPoreznaStopa IS NOT NULL AND kp.PrvaPoreznaGranica >= kosnovica THEN kstopa := kp.PrvaPoreznaStopa; END IF;
    IF kp.DrugaPoreznaStopa IS NOT NULL AND kp.PrvaPoreznaGranica < kosnovica THEN kstopa := kp.DrugaPoreznaStopa; END IF;
    IF kp.TrecaPoreznaStopa IS NOT NULL AND kp.DrugaPoreznaGranica < kosnovica THEN kstopa := kp.TrecaPoreznaStopa; END IF;
    IF kp.CetvrtaPoreznaStopa IS NOT NULL AND kp.TrecaPoreznaGranica < kosnovica THEN kstopa := kp.CetvrtaPoreznaStopa; END IF;
    kiznos := round(kstopa * kosnovica / 100, 2) - oki;
    isplata := isplata - kiznos;

    -- The share of the payout paid to the employee's protected account: all of the net of the
    -- wage kinds protected from garnishment and the percentage of the rest.
    IF zaktivan AND zpostotak > 0 THEN
        zasticeni_zahtjev := round(zasticeni + (isplata - zasticeni) * zpostotak / 100, 2);
    END IF;

    h.StvarniSatiRada := 0; h.MinuliNeto := 0; h.MinuliBruto := round(sm, 2); h.SatiUkupno := round(sh, 2);
    h.BrutoUkupno := s;
    h.MIO1OsnovicaBezPravaNaUmanjenje := round(w, 2); h.MIO1OsnovicaSaPravomNaUmanjenje := round(r, 2);
    h.MIO1BrutoOsnovica := round(g, 2);
    h.MIO1IznosUmanjenja := CASE WHEN mc = '2' THEN h.MIO1IznosUmanjenja ELSE round(g - r, 2) END;
    -- The code the reduction was made under, which the return reports beside its amount.
    h.OznakaNacinaUmanjenjaOsnoviceMIO1 := CASE WHEN coalesce(mc, '') = '' THEN '0' ELSE mc END;
    h.NetoUkupno := CASE WHEN volonter THEN 0 ELSE s - u END;
    h.IznosNaknada := sk; h.IskoristenePremijeIznos := premije; h.IskoristenoOslobodjenjeIznos := oslob;
    h.PoreznaOsnovicaIznos := osnovica; h.PorezIznos := porez; h.PrirezIznos := prirez;
    h.IznosUmanjenjaPorezaZaHRVI := umhrvi; h.IznosUmanjenjaPorezaZaPPDS := umppds;
    h.IznosUmanjenjaPorezaZaMlade := umladi;
    h.IznosObustava := obustave;
    h.KrizniPorezID := kp.ID; h.KrizniPorezStopa := kstopa; h.KrizniPorezOsnovica := kosnovica;
    h.KrizniPorezIznos := kiznos; h.IznosIsplataNaRuke := isplata;
    h.IznosNemaIznosaZaIsplatu := CASE WHEN nemaisplate THEN isplata ELSE h.IznosNemaIznosaZaIsplatu END;
    IF zasticeni_zahtjev IS NOT NULL THEN
        h.PostotakNetoIsplateNaZasticeniRacun := zpostotak;
        h.IznosNetoIsplateNaZasticeniRacun := zasticeni_zahtjev;
    END IF;
    zaglavlje := h;
END
$$;
