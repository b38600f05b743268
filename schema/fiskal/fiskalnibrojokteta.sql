-- The unsigned big-endian integer of a byte string (a key's part, an encoded message to sign), as
-- numeric: six bytes at a time.
CREATE OR REPLACE FUNCTION FiskalniBrojOkteta(okteti bytea) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    h text := encode(okteti, 'hex');
    broj numeric := 0;
BEGIN
    h := lpad(h, ((length(h) + 11) / 12) * 12, '0');
    FOR i IN 0 .. length(h) / 12 - 1 LOOP
        broj := broj * 281474976710656 + ('x' || substr(h, i * 12 + 1, 12))::bit(48)::bigint;
    END LOOP;
    RETURN broj;
END
$$;
REVOKE EXECUTE ON FUNCTION FiskalniBrojOkteta(bytea) FROM PUBLIC;
