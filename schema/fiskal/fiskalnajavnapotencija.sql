-- x to the power of a small public exponent e, modulo m (square and multiply, from the exponent's
-- most significant bit): the blinding factor of a signature and the check of the signature made.
CREATE OR REPLACE FUNCTION FiskalnaJavnaPotencija(x numeric, e numeric, m numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    bitovi text := ltrim(e::bigint::bit(64)::text, '0');
    r numeric := 1;
BEGIN
    x := mod(x, m);
    FOR i IN 1 .. length(bitovi) LOOP
        r := mod(r * r, m);
        IF substr(bitovi, i, 1) = '1' THEN
            r := mod(r * x, m);
        END IF;
    END LOOP;
    RETURN r;
END
$$;
REVOKE EXECUTE ON FUNCTION FiskalnaJavnaPotencija(numeric, numeric, numeric) FROM PUBLIC;
