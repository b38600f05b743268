-- A new settings row of the non-profit ledger starts as the general ledger's does: the posting
-- period of the current year, the default documents by their description, the default VAT books,
-- the closing rules of classes 3 and 4 of the shipped chart (allocation accounts 3911 and 4911,
-- result account 5291, the general voucher), each only where the row leaves it empty, and the
-- rules of the paid R2 invoices: the invoice on the suppliers' 2321 in the R2 suppliers' book with
-- its VAT on 1292; once paid, the carrier items on 2321 into the main incoming book, the VAT on
-- 1291, the kind "Plaćeni R2 računi". A row that names a rule of its own, or a chart without one
-- of them (an account 1292 of the database's own), gets none; the automatic posting is on only
-- with all seven.
CREATE OR REPLACE FUNCTION NeprofitnoPostavke_pocetne() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    g integer := extract(year FROM current_date)::integer;
    tem uuid := (SELECT d.ID FROM NeprofitnoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID
                  WHERE o.Naziv = 'TEM' ORDER BY d.Naziv, d.ID LIMIT 1);
    r2 uuid[];
BEGIN
    IF num_nonnulls(NEW.R2R2IznosKontoID, NEW.R2R2PretporezKontoID, NEW.R2R2KnjigaURAID, NEW.R2IznosKontoID,
                    NEW.R2PretporezKontoID, NEW.R2KnjigaURAID, NEW.R2DokumentID) = 0 THEN
        r2 := ARRAY[
            (SELECT k.ID FROM NeprofitnoKontniPlan k WHERE k.Konto = '2321' ORDER BY k.ID LIMIT 1),
            (SELECT k.ID FROM NeprofitnoKontniPlan k
              WHERE k.Konto = '1292' AND k.Naziv = 'Potraživanja za pretporez iz neplaćenih R2 računa'
              ORDER BY k.ID LIMIT 1),
            (SELECT b.ID FROM PorezneKnjige b WHERE b.Naziv = 'Knjiga ulaznih računa - R2 dobavljači'
                AND coalesce(b.KnjigaR2, 0) = 1 ORDER BY b.ID LIMIT 1),
            (SELECT k.ID FROM NeprofitnoKontniPlan k WHERE k.Konto = '1291' ORDER BY k.ID LIMIT 1),
            FinancijskoPostavke_knjiga('URA'),
            (SELECT d.ID FROM NeprofitnoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID
              WHERE d.Naziv = 'Plaćeni R2 računi' AND o.Naziv = 'URA' ORDER BY d.ID LIMIT 1)];
        IF array_position(r2, NULL) IS NULL THEN
            NEW.R2R2IznosKontoID := r2[1];
            NEW.R2R2PretporezKontoID := r2[2];
            NEW.R2R2KnjigaURAID := r2[3];
            NEW.R2IznosKontoID := r2[1];
            NEW.R2PretporezKontoID := r2[4];
            NEW.R2KnjigaURAID := r2[5];
            NEW.R2DokumentID := r2[6];
        END IF;
    END IF;
    NEW.AutomatskoKnjizenjeR2Racuna := COALESCE(NEW.AutomatskoKnjizenjeR2Racuna,
        CASE WHEN num_nulls(NEW.R2R2IznosKontoID, NEW.R2R2PretporezKontoID, NEW.R2R2KnjigaURAID, NEW.R2IznosKontoID,
                            NEW.R2PretporezKontoID, NEW.R2KnjigaURAID, NEW.R2DokumentID) = 0 THEN 1 END);
    NEW.KnjizenjeGodina := COALESCE(NEW.KnjizenjeGodina, g);
    NEW.KnjizenjeOdDatuma := COALESCE(NEW.KnjizenjeOdDatuma, make_date(NEW.KnjizenjeGodina, 1, 1));
    NEW.KnjizenjeDoDatuma := COALESCE(NEW.KnjizenjeDoDatuma, make_date(NEW.KnjizenjeGodina, 12, 31));
    NEW.DefDokumentID := COALESCE(NEW.DefDokumentID, tem);
    NEW.DefDokTemeljniceID := COALESCE(NEW.DefDokTemeljniceID, tem);
    NEW.DefDokBankovniIzvodiID := COALESCE(NEW.DefDokBankovniIzvodiID, NeprofitnoPostavke_dokument('BI'));
    NEW.DefDokUlazniRacuniID := COALESCE(NEW.DefDokUlazniRacuniID, NeprofitnoPostavke_dokument('URA', NEW.R2DokumentID));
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
