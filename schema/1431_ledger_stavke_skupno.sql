-- Items written many at once (an automatic posting writes thousands in one statement): the checks
-- that the item rules made for every new item run once per statement over all the new items.
-- A new item whose writer gives its open amounts needs nothing of its account row by row; whether
-- its account is one that is posted to is checked for all the statement's items together. A new
-- item of a voucher that is posted automatically ("A") or closed ("Z") is refused, as before,
-- unless the transaction that inserted the header with that status adds it; the headers are looked at once each. The
-- rules and their messages are those of the ledger's own scripts; this script only moves the work
-- of an insert from the row to the statement. Changes and deletions keep their per-item checks.

DO $$
DECLARE
    p text;
    k text;
    predlozak text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        k := CASE p WHEN 'Financijsko' THEN 'KontniPlan' ELSE p || 'KontniPlan' END;
        predlozak := $T$
CREATE OR REPLACE FUNCTION {P}Stavke_pravila() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    konto record;
BEGIN
    -- A new item with its open amounts given: its account is checked with the statement's others.
    IF TG_OP = 'INSERT' AND (NEW.DugovniOtvoren IS NOT NULL OR NEW.PotrazniOtvoren IS NOT NULL) THEN
        RETURN NEW;
    END IF;
    IF TG_OP <> 'INSERT' AND EXISTS (SELECT 1 FROM {P}Veze WHERE Stavka1ID = OLD.ID OR Stavka2ID = OLD.ID) THEN
        IF TG_OP = 'DELETE' OR (to_jsonb(NEW) - 'dugovniotvoren' - 'potrazniotvoren' - 'updatetime' - 'updateuser'
                                 - 'updateserver') IS DISTINCT FROM
                                (to_jsonb(OLD) - 'dugovniotvoren' - 'potrazniotvoren' - 'updatetime' - 'updateuser'
                                 - 'updateserver') THEN
            RAISE EXCEPTION 'Stavka je zatvorena (povezana s drugom stavkom) i ne može se %. Najprije otvorite stavku.',
                CASE TG_OP WHEN 'DELETE' THEN 'obrisati' ELSE 'mijenjati' END
                USING ERRCODE = 'P0001';
        END IF;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    IF TG_OP = 'UPDATE' AND NEW.KontoID IS NOT DISTINCT FROM OLD.KontoID AND NEW.Dugovni IS NOT DISTINCT FROM OLD.Dugovni
       AND NEW.Potrazni IS NOT DISTINCT FROM OLD.Potrazni THEN
        RETURN NEW;
    END IF;
    SELECT kp.Konto, COALESCE(kp.NijeOsnovniKonto, 0) AS NijeOsnovni, v.Naziv AS Vrsta INTO konto
      FROM {K} kp LEFT JOIN VrsteKonta v ON v.ID = kp.VrstaKontaID
     WHERE kp.ID = NEW.KontoID;
    IF konto.NijeOsnovni = 1 THEN
        RAISE EXCEPTION 'Konto % nije osnovni konto (sintetički je) i na njega se ne knjiži.', konto.Konto
            USING ERRCODE = 'P0001';
    END IF;
    IF TG_OP = 'UPDATE' AND (NEW.DugovniOtvoren IS DISTINCT FROM OLD.DugovniOtvoren
                             OR NEW.PotrazniOtvoren IS DISTINCT FROM OLD.PotrazniOtvoren) THEN
        RETURN NEW;
    END IF;
    IF konto.Vrsta IN ('Analitički', 'Analitički s mjestom troška') THEN
        NEW.DugovniOtvoren := COALESCE(NEW.Dugovni, 0);
        NEW.PotrazniOtvoren := COALESCE(NEW.Potrazni, 0);
    ELSE
        NEW.DugovniOtvoren := 0;
        NEW.PotrazniOtvoren := 0;
    END IF;
    RETURN NEW;
END $f$;

-- The accounts of all the statement's new items: one that is not posted to refuses the statement.
CREATE OR REPLACE FUNCTION {P}Stavke_konta_unosa() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    broj text;
BEGIN
    SELECT kp.Konto INTO broj FROM (SELECT DISTINCT KontoID FROM nove) n JOIN {K} kp ON kp.ID = n.KontoID
     WHERE COALESCE(kp.NijeOsnovniKonto, 0) = 1 ORDER BY kp.Konto LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'Konto % nije osnovni konto (sintetički je) i na njega se ne knjiži.', broj
            USING ERRCODE = 'P0001';
    END IF;
    RETURN NULL;
END $f$;
-- Named to run before the summary of the vouchers (triggers of one event run in name order).
DROP TRIGGER IF EXISTS {P}Stavke_a_konta_unosa ON {P}Stavke;
CREATE TRIGGER {P}Stavke_a_konta_unosa AFTER INSERT ON {P}Stavke REFERENCING NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_konta_unosa();
$T$;
        EXECUTE replace(replace(predlozak, '{P}', p), '{K}', k);
    END LOOP;
END $$;

\i knjizenje/financijskazaglavljaovetransakcije.sql
\i knjizenje/financijskostavke_zakljucane_unos.sql
DROP TRIGGER IF EXISTS FinancijskoStavke_zakljucane ON FinancijskoStavke;
CREATE TRIGGER FinancijskoStavke_zakljucane BEFORE UPDATE OR DELETE ON FinancijskoStavke
    FOR EACH ROW EXECUTE FUNCTION FinancijskoStavke_zakljucane();
DROP TRIGGER IF EXISTS FinancijskoStavke_a_zakljucane_unos ON FinancijskoStavke;
CREATE TRIGGER FinancijskoStavke_a_zakljucane_unos AFTER INSERT ON FinancijskoStavke REFERENCING NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION FinancijskoStavke_zakljucane_unos();
