-- Whether a till receipt or a sales document (as jsonb) is issued: it has its protective code
-- or the fiscal service's identifier.
CREATE OR REPLACE FUNCTION DokumentIzdan(red jsonb) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT coalesce(btrim(red ->> 'fiszastitnikodizdavatelja'), '') <> '' OR coalesce(btrim(red ->> 'fisjir'), '') <> ''
$$;
