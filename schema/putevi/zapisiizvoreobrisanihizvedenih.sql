-- Records, for the calling transaction, the invoiced, processed or generated documents ("F", "O",
-- "A") among the given sources whose link to a document made from them was deleted
-- (`welmo_putevi.IzvoriObrisanihIzvedenih`, the owner's), so that the commit judges whether each
-- still has one (trgIzvorObrisanogIzvedenog). The marks of ended transactions are cleared by the
-- first record of a transaction.
CREATE OR REPLACE FUNCTION welmo_putevi.ZapisiIzvoreObrisanihIzvedenih(izvori uuid[]) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM welmo_putevi.IzvoriObrisanihIzvedenih o WHERE o.Transakcija = pg_current_xact_id()) THEN
        DELETE FROM welmo_putevi.IzvoriObrisanihIzvedenih
         WHERE ctid IN (SELECT o.ctid FROM welmo_putevi.IzvoriObrisanihIzvedenih o
                         WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                         FOR UPDATE SKIP LOCKED);
    END IF;
    INSERT INTO welmo_putevi.IzvoriObrisanihIzvedenih (Transakcija, Proces, Kljuc)
    SELECT pg_current_xact_id(), pg_backend_pid(), z.ID
      FROM public.FakturiranjeZaglavlja z JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
     WHERE z.ID = ANY (izvori) AND s.Oznaka::text IN ('F', 'O', 'A')
    ON CONFLICT DO NOTHING;
END
$$;
