-- The items of an automatically posted or closed voucher may be added only by the transaction
-- that wrote its header. The program runs every statement of a transaction under a savepoint,
-- so the header's row version carries the transaction id of a subtransaction (also once the
-- voucher summary has been rewritten by a later statement): the header counts as the writer's
-- own when its row version was written by any part of the current transaction, which is what
-- pg_xact_status reports as in progress for a row this session can see.
CREATE OR REPLACE FUNCTION FinancijskoStavke_zakljucane() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    zaglavlje uuid;
    oznaka text;
    poruka text;
BEGIN
    zaglavlje := CASE TG_OP WHEN 'INSERT' THEN NEW.ZaglavljeID ELSE OLD.ZaglavljeID END;
    SELECT upper(s.Oznaka::text) INTO oznaka
      FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID WHERE z.ID = zaglavlje;
    IF oznaka IS NULL OR oznaka NOT IN ('A', 'Z') THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    poruka := CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem.'
                          ELSE 'Temeljnica se ne može mijenjati jer je zaključena.' END;
    IF TG_OP = 'INSERT' THEN
        -- The writer of the header may add its items in the same transaction.
        IF EXISTS (SELECT 1 FROM FinancijskoZaglavlja z
                    WHERE z.ID = zaglavlje
                      AND pg_xact_status((((pg_current_xact_id()::text::bigint >> 32) << 32)
                                          + z.xmin::text::bigint)::text::xid8) = 'in progress') THEN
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
    IF (to_jsonb(NEW) - 'dugovniotvoren' - 'potrazniotvoren' - 'updatetime' - 'updateuser' - 'updateserver')
       IS DISTINCT FROM
       (to_jsonb(OLD) - 'dugovniotvoren' - 'potrazniotvoren' - 'updatetime' - 'updateuser' - 'updateserver') THEN
        RAISE EXCEPTION '%', poruka USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END $$;
