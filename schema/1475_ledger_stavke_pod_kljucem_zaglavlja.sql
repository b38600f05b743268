-- A voucher closed by one workstation while another changes or deletes an item of it. The item
-- rule read the voucher's status before anything locked its header; the lock came only with the
-- summary of the items' sums, after the check. So a close (which locks the header, finds the
-- items balanced and marks the voucher "Z") could let an item changed or deleted meanwhile
-- through: its check had seen the voucher open, its summary waited for the close and then wrote,
-- and the closed voucher no longer balanced. The rule now locks the voucher's header first (both
-- vouchers, in the order of their keys, for an item moved to another) and reads its status only
-- then: an item that waited for a close finds the voucher closed and is refused. A change of open
-- amounts alone (matching) takes no lock, so the matching functions still do not queue on the
-- voucher. The rule, its messages and its case of a new item (which its trigger no longer calls
-- since 1431) are those of 1428 and 1432.
--
-- A new item needs no lock of its own: the check of its reference to the header holds the header
-- against the close's lock (and waits for a close under way) before the statement's rule (1470)
-- reads the status, in a statement of its own that sees the close.

-- Changes and deletions of items, row by row.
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
    IF TG_OP = 'UPDATE' AND odrediste IS DISTINCT FROM zaglavlje AND (oznaka IS NULL OR oznaka NOT IN ('A', 'Z')) THEN
        -- An item moved into another voucher is judged as added to that one.
        SELECT upper(s.Oznaka::text) INTO oznaka
          FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID WHERE z.ID = odrediste;
    END IF;
    IF oznaka IS NULL OR oznaka NOT IN ('A', 'Z') THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    poruka := CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem.'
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
        RAISE EXCEPTION '%', poruka USING ERRCODE = 'P0001';
    END IF;
    -- Changed in more than its open amounts (the case above returned).
    RAISE EXCEPTION '%', poruka USING ERRCODE = 'P0001';
END $$;
