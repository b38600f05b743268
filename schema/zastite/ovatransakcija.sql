-- The issue of a receipt or document is one transaction of the program (the header, its lines,
-- its protective code): the header keeps the id of the transaction that issued it
-- (IzdanUTransakciji, written by the trigger only), and that transaction may finish its work.
CREATE OR REPLACE FUNCTION OvaTransakcija() RETURNS bigint
LANGUAGE sql VOLATILE SET search_path = pg_catalog, pg_temp AS $$
    SELECT pg_current_xact_id()::text::bigint
$$;
