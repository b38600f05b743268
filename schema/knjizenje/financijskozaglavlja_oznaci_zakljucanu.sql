-- Marks the vouchers a statement inserted as posted or closed for the inserting transaction, all
-- at once (an automatic posting inserts thousands); the first mark of a transaction clears those
-- of transactions that have ended (rows another posting holds are left).
CREATE OR REPLACE FUNCTION FinancijskoZaglavlja_oznaci_zakljucanu() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM nova n JOIN FinancijskoStatusi s ON s.ID = n.StatusID
                    WHERE upper(s.Oznaka::text) IN ('A', 'Z')) THEN
        RETURN NULL;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
                    WHERE o.Transakcija = pg_current_xact_id()) THEN
        DELETE FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije
         WHERE ctid IN (SELECT o.ctid FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
                         WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                         FOR UPDATE SKIP LOCKED);
    END IF;
    INSERT INTO knjizenje_oznake.ZakljucanaZaglavljaTransakcije (ZaglavljeID, Transakcija)
    SELECT n.ID, pg_current_xact_id() FROM nova n JOIN FinancijskoStatusi s ON s.ID = n.StatusID
     WHERE upper(s.Oznaka::text) IN ('A', 'Z')
    ON CONFLICT DO NOTHING;
    RETURN NULL;
END $$;
