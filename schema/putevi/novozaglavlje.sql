-- Whether the calling transaction of this backend inserted the header.
CREATE OR REPLACE FUNCTION welmo_putevi.NovoZaglavlje(kljuc uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM welmo_putevi.NovaZaglavlja o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND o.Kljuc = NovoZaglavlje.kljuc)
$$;
