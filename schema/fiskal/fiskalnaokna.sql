-- The bits of an exponent (big-endian bytes) cut into windows of five from the most significant
-- one, each window's value: read once when the key is stored, so that a signature walks the
-- exponent without dividing it.
CREATE OR REPLACE FUNCTION FiskalnaOkna(eksponent bytea) RETURNS smallint[]
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    bitovi text := ltrim((('x' || encode(eksponent, 'hex'))::varbit)::text, '0');
    okna smallint[] := '{}';
BEGIN
    bitovi := lpad(bitovi, ((length(bitovi) + 4) / 5) * 5, '0');
    FOR i IN 0 .. length(bitovi) / 5 - 1 LOOP
        okna := okna || (substring(bitovi FROM i * 5 + 1 FOR 5)::bit(5))::integer::smallint;
    END LOOP;
    RETURN okna;
END
$$;
REVOKE EXECUTE ON FUNCTION FiskalnaOkna(bytea) FROM PUBLIC;
