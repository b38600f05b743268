-- Marks the path for the named documents in the calling transaction of this backend (the mark the
-- holds ask through `PutOtvoren(put, kljuc)`), after the caller checked the right and the keys:
-- `OtvoriPut(put, kljucevi)` for the paths a user opens, the owner's routines of an issued
-- receipt's payment and tips for `promjena_placanja_racuna`. The marks of ended transactions are
-- cleared by a transaction's first mark. No program user calls it.
CREATE OR REPLACE FUNCTION welmo_putevi.OznaciPut(put text, kljucevi uuid[]) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniDokumenti o WHERE o.Transakcija = pg_current_xact_id()) THEN
        DELETE FROM welmo_putevi.OtvoreniDokumenti
         WHERE ctid IN (SELECT o.ctid FROM welmo_putevi.OtvoreniDokumenti o
                         WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                         FOR UPDATE SKIP LOCKED);
    END IF;
    INSERT INTO welmo_putevi.OtvoreniDokumenti (Transakcija, Proces, Kljuc, Put)
    SELECT DISTINCT pg_current_xact_id(), pg_backend_pid(), k, put
      FROM unnest(kljucevi) k
     WHERE k IS NOT NULL
    ON CONFLICT DO NOTHING;
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.OznaciPut(text, uuid[]) FROM PUBLIC;
