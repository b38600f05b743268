-- A non-negative integer as the big-endian byte string of the given length (a signature as long as
-- its key's modulus), six bytes at a time; an integer that does not fit is refused.
CREATE OR REPLACE FUNCTION FiskalniOkteti(broj numeric, duljina integer) RETURNS bytea
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    h text := '';
BEGIN
    IF broj < 0 OR broj <> trunc(broj) THEN
        RAISE EXCEPTION 'Broj za zapis u oktetima nije prirodan.' USING ERRCODE = '22023';
    END IF;
    WHILE broj > 0 LOOP
        h := lpad(to_hex(mod(broj, 281474976710656)::bigint), 12, '0') || h;
        broj := div(broj, 281474976710656);
    END LOOP;
    h := ltrim(h, '0');
    IF length(h) > 2 * duljina THEN
        RAISE EXCEPTION 'Broj ne stane u % okteta.', duljina USING ERRCODE = '22003';
    END IF;
    RETURN decode(lpad(h, 2 * duljina, '0'), 'hex');
END
$$;
REVOKE EXECUTE ON FUNCTION FiskalniOkteti(numeric, integer) FROM PUBLIC;
