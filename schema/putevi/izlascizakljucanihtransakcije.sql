-- Whether the calling transaction of this backend moved a closed document on to invoiced,
-- processed or generated (`IzlasciZakljucanih`).
CREATE OR REPLACE FUNCTION welmo_putevi.IzlasciZakljucanihTransakcije() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM welmo_putevi.IzlasciZakljucanih o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid())
$$;
