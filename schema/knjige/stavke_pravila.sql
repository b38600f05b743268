-- An item: its account must be one that is posted to; a new item (or one whose amounts or account
-- change) on an analytic account is open by its whole amount, on any other account not at all,
-- unless the writer gave the open amounts itself. An item that a link holds changes only in its
-- open amounts (the matching functions) and cannot be deleted.
SELECT ZaSvakuKnjigu($T$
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
$T$);
