-- Marks every voucher a statement inserted for the inserting transaction (the storno's new
-- voucher among them), so that a closed voucher's storno can be told from a status written
-- alone; the first mark of a transaction clears those of transactions that have ended.
CREATE OR REPLACE FUNCTION FinancijskoZaglavlja_oznaci_novu() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM knjizenje_oznake.NovaZaglavljaTransakcije o
                    WHERE o.Transakcija = pg_current_xact_id()) THEN
        DELETE FROM knjizenje_oznake.NovaZaglavljaTransakcije
         WHERE ctid IN (SELECT o.ctid FROM knjizenje_oznake.NovaZaglavljaTransakcije o
                         WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                         FOR UPDATE SKIP LOCKED);
    END IF;
    INSERT INTO knjizenje_oznake.NovaZaglavljaTransakcije (ZaglavljeID, Transakcija)
    SELECT n.ID, pg_current_xact_id() FROM nova n
    ON CONFLICT DO NOTHING;
    RETURN NULL;
END $$;
