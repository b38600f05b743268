-- Whether a row version was written by the calling transaction (or one of its subtransactions):
-- the only in-progress writer whose rows a transaction sees is itself. Its xmin, a 32-bit
-- transaction number, is widened by the epoch of the current transaction: the one before for a
-- number far above the current one's low half, the one after for one far below (a subtransaction's
-- number, which comes after the transaction's own, past the wrap).
CREATE OR REPLACE FUNCTION RedakOveTransakcije(x xid) RETURNS boolean
LANGUAGE sql VOLATILE SET search_path = pg_catalog, pg_temp AS $$
    WITH t AS (SELECT pg_current_xact_id()::text::bigint AS sada, x::text::bigint AS broj),
    e AS (SELECT t.broj, t.sada / 4294967296
                 + CASE WHEN t.broj - t.sada % 4294967296 > 2147483648 THEN -1
                        WHEN t.sada % 4294967296 - t.broj > 2147483648 THEN 1 ELSE 0 END AS epoha
            FROM t)
    SELECT x IS NOT NULL AND e.epoha >= 0
           AND pg_xact_status((e.epoha * 4294967296 + e.broj)::text::xid8) = 'in progress'
      FROM e
$$;
