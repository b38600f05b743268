-- Whether a till's run opened its path for a new document in the calling transaction, and the
-- document is one that run writes: the automatic charge of goods sold its charge and issue-note
-- kinds, the receipt made from documents the storno of the document it takes over. The booking
-- into the day's document writes only kinds the till books (`VrstaBlagajne`), checked before
-- this. A cashier who opens such a path himself over a plain connection keeps no other document.
CREATE OR REPLACE FUNCTION welmo_putevi.PutBlagajneOtvoren(kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN EXISTS (
        SELECT 1 FROM welmo_putevi.OtvoreniDokumenti o
          JOIN public.FakturiranjeZaglavlja z ON z.ID = o.Kljuc
         WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
           AND o.Kljuc = PutBlagajneOtvoren.kljuc
           AND CASE o.Put
               WHEN 'automatsko_zaduzenje' THEN welmo_putevi.VrstaAutomatskogZaduzenja(z.DokumentFakturiranjaID)
               WHEN 'racun_iz_dokumenata' THEN welmo_putevi.StornoPreuzetogDokumenta(z.ID)
               ELSE false
               END);
END
$$;
