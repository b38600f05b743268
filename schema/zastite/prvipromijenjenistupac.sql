-- The first column of the list whose value differs between the two rows (NULL when none).
CREATE OR REPLACE FUNCTION PrviPromijenjeniStupac(stari jsonb, novi jsonb, stupci text[]) RETURNS text
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT s FROM unnest(stupci) WITH ORDINALITY AS u(s, n)
     WHERE (stari -> s) IS DISTINCT FROM (novi -> s) ORDER BY n LIMIT 1
$$;
