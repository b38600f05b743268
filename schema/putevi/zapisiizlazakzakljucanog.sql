-- Records a closed document that the calling transaction moves on to invoiced, processed or
-- generated (`welmo_putevi.IzlasciZakljucanih`, the owner's), so that every later change of what
-- makes it so is judged again (`ProvjeriIzlaskeZakljucanih`). The marks of ended transactions are
-- cleared by the first move of a transaction.
CREATE OR REPLACE FUNCTION welmo_putevi.ZapisiIzlazakZakljucanog(kljuc uuid) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM welmo_putevi.IzlasciZakljucanih o WHERE o.Transakcija = pg_current_xact_id()) THEN
        DELETE FROM welmo_putevi.IzlasciZakljucanih
         WHERE ctid IN (SELECT o.ctid FROM welmo_putevi.IzlasciZakljucanih o
                         WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                         FOR UPDATE SKIP LOCKED);
    END IF;
    INSERT INTO welmo_putevi.IzlasciZakljucanih (Transakcija, Proces, Kljuc)
    VALUES (pg_current_xact_id(), pg_backend_pid(), kljuc)
    ON CONFLICT DO NOTHING;
END
$$;
