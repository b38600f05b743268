-- Changes and deletions of items of posted, closed and cancelled vouchers, row by row.
CREATE OR REPLACE FUNCTION FinancijskoStavke_zakljucane() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    r FinancijskoStavke;
    zaglavlje uuid;
    odrediste uuid;
    oznaka text;
    poruka text;
BEGIN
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
        odrediste := NEW.ZaglavljeID;
    END IF;
    zaglavlje := CASE TG_OP WHEN 'INSERT' THEN NEW.ZaglavljeID ELSE OLD.ZaglavljeID END;
    -- The headers first, so that a close under way is waited for and then seen. NO KEY UPDATE
    -- still waits for the close's lock and its status update, and leaves the key share that a
    -- colleague's new item takes on the header free.
    PERFORM 1 FROM FinancijskoZaglavlja z WHERE z.ID IN (zaglavlje, odrediste) ORDER BY z.ID FOR NO KEY UPDATE;
    SELECT upper(s.Oznaka::text) INTO oznaka
      FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID WHERE z.ID = zaglavlje;
    IF TG_OP = 'UPDATE' AND odrediste IS DISTINCT FROM zaglavlje AND (oznaka IS NULL OR oznaka NOT IN ('A', 'Z', 'S')) THEN
        -- An item moved into another voucher is judged as added to that one.
        SELECT upper(s.Oznaka::text) INTO oznaka
          FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID WHERE z.ID = odrediste;
    END IF;
    IF oznaka IS NULL OR oznaka NOT IN ('A', 'Z', 'S') THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    poruka := CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem.'
                          WHEN 'S' THEN 'Temeljnica se ne može mijenjati jer je stornirana.'
                          ELSE 'Temeljnica se ne može mijenjati jer je zaključena.' END;
    IF TG_OP = 'INSERT' THEN
        -- Only the transaction that inserted the voucher as posted or closed adds its items.
        IF FinancijskoZaglavljeOveTransakcije(zaglavlje) THEN
            RETURN NEW;
        END IF;
        RAISE EXCEPTION '%', poruka USING ERRCODE = 'P0001';
    END IF;
    IF TG_OP = 'DELETE' THEN
        -- A deleted header takes its items with it (the header's own trigger decided).
        IF NOT EXISTS (SELECT 1 FROM FinancijskoZaglavlja z WHERE z.ID = zaglavlje) THEN
            RETURN OLD;
        END IF;
        -- So do the items of an automatic voucher opened for its deletion.
        IF oznaka = 'A' AND FinancijskoZaglavljeOtvorenoZaBrisanje(zaglavlje) THEN
            RETURN OLD;
        END IF;
        RAISE EXCEPTION '%', poruka USING ERRCODE = 'P0001';
    END IF;
    -- Changed in more than its open amounts (the case above returned).
    RAISE EXCEPTION '%', poruka USING ERRCODE = 'P0001';
END $$;
