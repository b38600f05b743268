-- The marks of new headers (1585) are cleared of ended transactions by one transaction in eight
-- (by a hash of its id, so that no rhythm of the workload skips it for good) instead of by the
-- first header statement of every transaction: the clearing's two statements ran on every save
-- while there was mostly the previous save's mark to clear. A mark names its transaction by its
-- 64-bit id, which the server never gives again, so a mark left a while longer is never taken for
-- a new header of a later transaction; the marks of the running transactions, and the rows another
-- clearing holds, are left as before.
CREATE OR REPLACE FUNCTION welmo_putevi.OznaciNovaZaglavlja() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    -- (The pick alone first: an expression without a query costs no statement.)
    IF (hashint8(pg_current_xact_id()::text::bigint) & 7) = 0 THEN
        IF NOT EXISTS (SELECT 1 FROM welmo_putevi.NovaZaglavlja o WHERE o.Transakcija = pg_current_xact_id()) THEN
            DELETE FROM welmo_putevi.NovaZaglavlja
             WHERE ctid IN (SELECT o.ctid FROM welmo_putevi.NovaZaglavlja o
                             WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                             FOR UPDATE SKIP LOCKED);
        END IF;
    END IF;
    INSERT INTO welmo_putevi.NovaZaglavlja (Transakcija, Proces, Kljuc)
    SELECT pg_current_xact_id(), pg_backend_pid(), n.ID FROM nova n WHERE n.ID IS NOT NULL
    ON CONFLICT DO NOTHING;
    RETURN NULL;
END
$$;
