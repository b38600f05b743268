CREATE OR REPLACE FUNCTION FinancijskoPostavke_pocetne() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    g integer := extract(year FROM current_date)::integer;
BEGIN
    NEW.KnjizenjeGodina := COALESCE(NEW.KnjizenjeGodina, g);
    NEW.KnjizenjeOdDatuma := COALESCE(NEW.KnjizenjeOdDatuma, make_date(NEW.KnjizenjeGodina, 1, 1));
    NEW.KnjizenjeDoDatuma := COALESCE(NEW.KnjizenjeDoDatuma, make_date(NEW.KnjizenjeGodina, 12, 31));
    NEW.PrikazOdDatuma := COALESCE(NEW.PrikazOdDatuma, make_date(NEW.KnjizenjeGodina, 1, 1));
    NEW.PrikazDoDatuma := COALESCE(NEW.PrikazDoDatuma, make_date(NEW.KnjizenjeGodina, 12, 31));
    NEW.DefDokumentID := COALESCE(NEW.DefDokumentID, FinancijskoPostavke_dokument('TEM'));
    NEW.DefDokBankovniIzvodiID := COALESCE(NEW.DefDokBankovniIzvodiID, FinancijskoPostavke_dokument('BI'));
    NEW.DefDokUlazniRacuniID := COALESCE(NEW.DefDokUlazniRacuniID, FinancijskoPostavke_dokument('URA'));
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
