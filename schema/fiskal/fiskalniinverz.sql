-- The inverse of a modulo m (extended Euclid), NULL when a and m share a factor: the blinding of a
-- signature undoes its factor with it, and a key stored before the public exponent was kept gets
-- that exponent back from its private one.
CREATE OR REPLACE FUNCTION FiskalniInverz(a numeric, m numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    r0 numeric := m;
    r1 numeric := mod(a, m);
    t0 numeric := 0;
    t1 numeric := 1;
    q numeric;
    x numeric;
BEGIN
    WHILE r1 <> 0 LOOP
        q := div(r0, r1);
        x := r0 - q * r1;
        r0 := r1;
        r1 := x;
        x := t0 - q * t1;
        t0 := t1;
        t1 := x;
    END LOOP;
    IF r0 <> 1 THEN
        RETURN NULL;
    END IF;
    RETURN mod(t0 + m, m);
END
$$;
REVOKE EXECUTE ON FUNCTION FiskalniInverz(numeric, numeric) FROM PUBLIC;
