-- Matching moves only the open amounts of items, and thousands of them at a time: the item
-- rules that look up the item's links and its voucher's status are asked first whether anything
-- but the open amounts (and the audit columns) changed, by comparing the row's text with the old
-- row's (the open amounts and audit columns taken from the old row); when nothing did, neither
-- lookup can refuse the change, so the row passes without them. The rules' answers are the same
-- as before for every change.
--
-- The general ledger's items had their (voucher, item number) index twice, under two names (the
-- automatic posting's script makes the second one again where it was dropped); every insert and
-- every change of open amounts wrote both. The one the other covers goes.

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
    r {P}Stavke;
BEGIN
    -- A new item with its open amounts given: its account is checked with the statement's others.
    IF TG_OP = 'INSERT' AND (NEW.DugovniOtvoren IS NOT NULL OR NEW.PotrazniOtvoren IS NOT NULL) THEN
        RETURN NEW;
    END IF;
    -- Only the open amounts move (a matching): a link allows that, and account and amounts stay.
    IF TG_OP = 'UPDATE' THEN
        r := NEW;
        r.DugovniOtvoren := OLD.DugovniOtvoren;
        r.PotrazniOtvoren := OLD.PotrazniOtvoren;
        r.UpdateTime := OLD.UpdateTime;
        r.UpdateUser := OLD.UpdateUser;
        r.UpdateServer := OLD.UpdateServer;
        IF r::text = OLD::text THEN
            RETURN NEW;
        END IF;
    END IF;
    IF TG_OP <> 'INSERT' AND EXISTS (SELECT 1 FROM {P}Veze WHERE Stavka1ID = OLD.ID OR Stavka2ID = OLD.ID) THEN
        -- Deleted, or changed in more than its open amounts (the case above returned).
        RAISE EXCEPTION 'Stavka je zatvorena (povezana s drugom stavkom) i ne može se %. Najprije otvorite stavku.',
            CASE TG_OP WHEN 'DELETE' THEN 'obrisati' ELSE 'mijenjati' END
            USING ERRCODE = 'P0001';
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
$T$;
        EXECUTE replace(replace(predlozak, '{P}', p), '{K}', k);
    END LOOP;
END $$;

DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_indexes WHERE indexname = 'financijskostavke_rednibroj'
                  AND indexdef LIKE '%(zaglavljeid, rednibroj)')
       AND EXISTS (SELECT 1 FROM pg_indexes WHERE indexname = 'financijskostavke_zaglavlje'
                      AND (indexdef LIKE '%(zaglavljeid, rednibroj)' OR indexdef LIKE '%(zaglavljeid)')) THEN
        DROP INDEX FinancijskoStavke_Zaglavlje;
    END IF;
END $$;
