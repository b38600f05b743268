-- Whether the calling transaction of this backend inserted the header. (In PL/pgSQL, so that its
-- statement keeps its plan for the session: the paths ask it of every document they name, and a
-- SQL function's body was planned again by every statement that asked it.)
CREATE OR REPLACE FUNCTION welmo_putevi.NovoZaglavlje(kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM welmo_putevi.NovaZaglavlja o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND o.Kljuc = NovoZaglavlje.kljuc);
END
$$;
