-- The rows of a table with the columns that the current user may not read left empty:
-- SELECT * FROM RetciZaKorisnika(NULL::PostavkeOpce). For the places that read a whole row
-- of a table holding credentials; it runs with the caller's own rights.
CREATE OR REPLACE FUNCTION RetciZaKorisnika(tip anyelement) RETURNS SETOF anyelement
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    tablica oid := (SELECT typrelid FROM pg_type WHERE oid = pg_typeof(tip));
    stupci text;
BEGIN
    SELECT string_agg(CASE WHEN has_column_privilege(tablica, a.attnum, 'SELECT') THEN quote_ident(a.attname)
                           ELSE format('NULL::%s', format_type(a.atttypid, a.atttypmod)) END,
                      ', ' ORDER BY a.attnum)
      INTO stupci
      FROM pg_attribute a
     WHERE a.attrelid = tablica AND a.attnum > 0 AND NOT a.attisdropped;
    IF stupci IS NULL THEN
        RAISE EXCEPTION 'RetciZaKorisnika: % nije tablica.', pg_typeof(tip) USING ERRCODE = '22023';
    END IF;
    RETURN QUERY EXECUTE format('SELECT %s FROM %s', stupci, tablica::regclass);
END
$$;
