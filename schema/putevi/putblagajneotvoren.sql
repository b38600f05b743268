-- Whether a till's run (its booking into the day's document, the receipt made from documents, the
-- automatic charge) opened its path for the document in the calling transaction.
CREATE OR REPLACE FUNCTION welmo_putevi.PutBlagajneOtvoren(kljuc uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniDokumenti o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND o.Kljuc = PutBlagajneOtvoren.kljuc
                      AND o.Put IN ('knjizenje_racuna_blagajne', 'racun_iz_dokumenata', 'automatsko_zaduzenje'))
$$;
