-- Whether a path the calling transaction opened for itself changes only its own columns of the
-- row: of the held columns (`drzani`, lower case) those that differ between the two rows.
-- PL/pgSQL, so that its statement keeps its plan for the session: the holds ask it for every row
-- they hold, and a SQL function's body is planned again in each transaction.
CREATE OR REPLACE FUNCTION welmo_putevi.StupciOtvoreni(tablica text, stari jsonb, novi jsonb, drzani text[])
RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN (SELECT EXISTS (
            SELECT 1 FROM welmo_putevi.OtvoreniPutevi o
             WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
               AND NOT EXISTS (SELECT 1 FROM unnest(drzani) c
                                WHERE stari -> c IS DISTINCT FROM novi -> c
                                  AND NOT EXISTS (SELECT 1 FROM welmo_putevi.StupciPuteva s
                                                   WHERE s.Put = o.Put AND s.Tablica = StupciOtvoreni.tablica
                                                     AND s.Stupac = c))));
END
$$;
