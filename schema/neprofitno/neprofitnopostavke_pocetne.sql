-- A new settings row of the non-profit ledger starts as the general ledger's does: the posting
-- period of the current year, the default documents by their description, the default VAT books,
-- and the closing rules of classes 3 and 4 of the shipped chart (allocation accounts 3911 and
-- 4911, result account 5291, the general voucher), each only where the row leaves it empty.
CREATE OR REPLACE FUNCTION NeprofitnoPostavke_pocetne() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    g integer := extract(year FROM current_date)::integer;
    tem uuid := (SELECT d.ID FROM NeprofitnoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID
                  WHERE o.Naziv = 'TEM' ORDER BY d.Naziv, d.ID LIMIT 1);
BEGIN
    NEW.KnjizenjeGodina := COALESCE(NEW.KnjizenjeGodina, g);
    NEW.KnjizenjeOdDatuma := COALESCE(NEW.KnjizenjeOdDatuma, make_date(NEW.KnjizenjeGodina, 1, 1));
    NEW.KnjizenjeDoDatuma := COALESCE(NEW.KnjizenjeDoDatuma, make_date(NEW.KnjizenjeGodina, 12, 31));
    NEW.DefDokumentID := COALESCE(NEW.DefDokumentID, tem);
    NEW.DefDokTemeljniceID := COALESCE(NEW.DefDokTemeljniceID, tem);
    NEW.DefDokBankovniIzvodiID := COALESCE(NEW.DefDokBankovniIzvodiID, NeprofitnoPostavke_dokument('BI'));
    NEW.DefDokUlazniRacuniID := COALESCE(NEW.DefDokUlazniRacuniID, NeprofitnoPostavke_dokument('URA'));
    NEW.DefDokIzlazniRacuniID := COALESCE(NEW.DefDokIzlazniRacuniID, NeprofitnoPostavke_dokument('IRA'));
    NEW.DefDokBlagajnaID := COALESCE(NEW.DefDokBlagajnaID, NeprofitnoPostavke_dokument('GLB'));
    -- The daily turnover: the shipped kind "Dnevni prometi", described as the daily turnover ("BLA", as
    -- the cash desk is), or a kind of an older database still described "DP".
    NEW.DefDokDnevniPrometiID := COALESCE(NEW.DefDokDnevniPrometiID,
        (SELECT d.ID FROM NeprofitnoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID
          WHERE o.Naziv = 'BLA' AND d.Naziv = 'Dnevni prometi' ORDER BY d.ID LIMIT 1),
        NeprofitnoPostavke_dokument('DP'));
    NEW.DefKnjigaURAID := COALESCE(NEW.DefKnjigaURAID, FinancijskoPostavke_knjiga('URA'));
    NEW.DefKnjigaIRAID := COALESCE(NEW.DefKnjigaIRAID, FinancijskoPostavke_knjiga('IRA'));
    NEW.Zatvaranje3DokumentID := COALESCE(NEW.Zatvaranje3DokumentID, tem);
    NEW.Zatvaranje4DokumentID := COALESCE(NEW.Zatvaranje4DokumentID, tem);
    NEW.Zatvaranje3RasporedPrihodaKlasa3KontoID := COALESCE(NEW.Zatvaranje3RasporedPrihodaKlasa3KontoID,
        (SELECT ID FROM NeprofitnoKontniPlan WHERE Konto = '3911' LIMIT 1));
    NEW.Zatvaranje4RasporedTroskovaKlasa4KontoID := COALESCE(NEW.Zatvaranje4RasporedTroskovaKlasa4KontoID,
        (SELECT ID FROM NeprofitnoKontniPlan WHERE Konto = '4911' LIMIT 1));
    NEW.Zatvaranje3ObracunKlasa5KontoID := COALESCE(NEW.Zatvaranje3ObracunKlasa5KontoID,
        (SELECT ID FROM NeprofitnoKontniPlan WHERE Konto = '5291' LIMIT 1));
    NEW.Zatvaranje4ObracunKlasa5KontoID := COALESCE(NEW.Zatvaranje4ObracunKlasa5KontoID,
        (SELECT ID FROM NeprofitnoKontniPlan WHERE Konto = '5291' LIMIT 1));
    RETURN NEW;
END $f$;
