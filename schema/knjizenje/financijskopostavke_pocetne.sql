CREATE OR REPLACE FUNCTION FinancijskoPostavke_pocetne() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    g integer := extract(year FROM current_date)::integer;
    uvoz uuid[];
BEGIN
    -- A paid import invoice posts its voucher of the deductible import VAT by the shipped chart's
    -- rules: the unpaid invoice on 2211 and its VAT on 1406, each into the book of unpaid imports
    -- (out of the VAT return); the carrier items on the foreign suppliers' 2210, the paid VAT on
    -- 1404 into "Knjiga ulaznih računa - uvoz", the kind "Plaćeni uvozni računi". A row that names
    -- a rule of its own, or a chart without one of them (an account 2211 or 1406 of the database's
    -- own outside that book), gets none; the automatic posting is on only with all six.
    IF num_nonnulls(NEW.UvozIznosKontoID, NEW.UvozPretporezKontoID, NEW.UvozPlacenoPretporezKontoID,
                    NEW.UvozPlacenoKnjigaURAID, NEW.UvozPlacenoIznosKontoID, NEW.UvozPlacenoDokumentID) = 0 THEN
        uvoz := ARRAY[
            (SELECT k.ID FROM KontniPlan k JOIN PorezneKnjige b ON b.ID = k.KnjigaID
              WHERE k.Konto = '2211' AND coalesce(k.NijeOsnovniKonto, 0) = 0
                AND b.Naziv = 'Knjiga ulaznih računa - neplaćeni uvoz' ORDER BY k.ID LIMIT 1),
            (SELECT k.ID FROM KontniPlan k JOIN PorezneKnjige b ON b.ID = k.KnjigaID
              WHERE k.Konto = '1406' AND coalesce(k.NijeOsnovniKonto, 0) = 0
                AND b.Naziv = 'Knjiga ulaznih računa - neplaćeni uvoz' ORDER BY k.ID LIMIT 1),
            FinancijskoPostavke_konto('1404'),
            (SELECT b.ID FROM PorezneKnjige b WHERE b.Naziv = 'Knjiga ulaznih računa - uvoz' ORDER BY b.ID LIMIT 1),
            FinancijskoPostavke_konto('2210'),
            (SELECT d.ID FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID
              WHERE d.Naziv = 'Plaćeni uvozni računi' AND o.Naziv = 'URA' ORDER BY d.ID LIMIT 1)];
        IF array_position(uvoz, NULL) IS NULL THEN
            NEW.UvozIznosKontoID := uvoz[1];
            NEW.UvozPretporezKontoID := uvoz[2];
            NEW.UvozPlacenoPretporezKontoID := uvoz[3];
            NEW.UvozPlacenoKnjigaURAID := uvoz[4];
            NEW.UvozPlacenoIznosKontoID := uvoz[5];
            NEW.UvozPlacenoDokumentID := uvoz[6];
        END IF;
    END IF;
    NEW.AutomatskoKnjizenjeUvozRacuna := COALESCE(NEW.AutomatskoKnjizenjeUvozRacuna,
        CASE WHEN num_nulls(NEW.UvozIznosKontoID, NEW.UvozPretporezKontoID, NEW.UvozPlacenoPretporezKontoID,
                            NEW.UvozPlacenoKnjigaURAID, NEW.UvozPlacenoIznosKontoID, NEW.UvozPlacenoDokumentID) = 0
             THEN 1 END);
    NEW.KnjizenjeGodina := COALESCE(NEW.KnjizenjeGodina, g);
    NEW.KnjizenjeOdDatuma := COALESCE(NEW.KnjizenjeOdDatuma, make_date(NEW.KnjizenjeGodina, 1, 1));
    NEW.KnjizenjeDoDatuma := COALESCE(NEW.KnjizenjeDoDatuma, make_date(NEW.KnjizenjeGodina, 12, 31));
    NEW.PrikazOdDatuma := COALESCE(NEW.PrikazOdDatuma, make_date(NEW.KnjizenjeGodina, 1, 1));
    NEW.PrikazDoDatuma := COALESCE(NEW.PrikazDoDatuma, make_date(NEW.KnjizenjeGodina, 12, 31));
    NEW.DefDokumentID := COALESCE(NEW.DefDokumentID, FinancijskoPostavke_dokument('TEM'));
    NEW.DefDokBankovniIzvodiID := COALESCE(NEW.DefDokBankovniIzvodiID, FinancijskoPostavke_dokument('BI'));
    NEW.DefDokUlazniRacuniID := COALESCE(NEW.DefDokUlazniRacuniID,
        FinancijskoPostavke_dokument('URA', NEW.UvozPlacenoDokumentID));
    NEW.DefDokIzlazniRacuniID := COALESCE(NEW.DefDokIzlazniRacuniID, FinancijskoPostavke_dokument('IRA'));
    NEW.DefDokBlagajnaID := COALESCE(NEW.DefDokBlagajnaID, FinancijskoPostavke_dokument('GLB'));
    -- The daily turnover: the shipped kind "Dnevni prometi", described as the daily turnover ("BLA", as
    -- the cash desk is), or a kind of an older database still described "DP".
    NEW.DefDokDnevniPrometiID := COALESCE(NEW.DefDokDnevniPrometiID,
        (SELECT d.ID FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID
          WHERE o.Naziv = 'BLA' AND d.Naziv = 'Dnevni prometi' ORDER BY d.ID LIMIT 1),
        FinancijskoPostavke_dokument('DP'));
    NEW.DefDokTemeljniceID := COALESCE(NEW.DefDokTemeljniceID, FinancijskoPostavke_dokument('TEM'));
    NEW.DefDokPocetnoStanjeID := COALESCE(NEW.DefDokPocetnoStanjeID, FinancijskoPostavke_dokument('PST'));
    NEW.DefKnjigaURAID := COALESCE(NEW.DefKnjigaURAID, FinancijskoPostavke_knjiga('URA'));
    NEW.DefKnjigaIRAID := COALESCE(NEW.DefKnjigaIRAID, FinancijskoPostavke_knjiga('IRA'));
    -- The closings of classes 7 and 4 on the shipped chart, by a general voucher: the difference
    -- of revenues and expenses on 7900, the costs spread through 4900 into 7000 (each only where
    -- the chart has it as an account posted to).
    NEW.Zatvaranje7DokumentID := COALESCE(NEW.Zatvaranje7DokumentID, FinancijskoPostavke_dokument('TEM'));
    NEW.Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID :=
        COALESCE(NEW.Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID, FinancijskoPostavke_konto('7900'));
    NEW.Zatvaranje4DokumentID := COALESCE(NEW.Zatvaranje4DokumentID, FinancijskoPostavke_dokument('TEM'));
    NEW.Zatvaranje4RasporedTroskovaKlasa4KontoID :=
        COALESCE(NEW.Zatvaranje4RasporedTroskovaKlasa4KontoID, FinancijskoPostavke_konto('4900'));
    NEW.Zatvaranje4TroskoviKlasa7KontoID :=
        COALESCE(NEW.Zatvaranje4TroskoviKlasa7KontoID, FinancijskoPostavke_konto('7000'));
    -- A paid R2 invoice (a cash-basis supplier's) posts its voucher of the deductible input VAT by
    -- the general settings' rules as soon as it is matched with its payment.
    NEW.AutomatskoKnjizenjeR2Racuna := COALESCE(NEW.AutomatskoKnjizenjeR2Racuna, 1);
    RETURN NEW;
END $f$;
