-- x to the power of an exponent, modulo m: the exponent as its windows of five bits
-- (FiskalnaOkna), the powers x^1 .. x^31 made first, then five squarings and one multiplication a
-- window. Each product is reduced without a division (Barrett): with L the decimal length of m and
-- mu = floor(10^(2L) / m) stored beside it, the quotient of y by m is estimated from shifts by
-- powers of ten and two multiplications, and at most two subtractions of m finish the remainder.
CREATE OR REPLACE FUNCTION FiskalnaPotencija(x numeric, okna smallint[], m numeric, mu numeric)
RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    l integer := length(m::text);
    s1 numeric := ('1e-' || (l - 1))::numeric;
    s2 numeric := ('1e-' || (l + 1))::numeric;
    t numeric[];
    r numeric;
    y numeric;
    d integer;
    prvi boolean := true;
BEGIN
    x := mod(x, m);
    t := ARRAY[x];
    FOR i IN 2 .. 31 LOOP
        y := t[i - 1] * x;
        y := y - trunc(trunc(y * s1) * mu * s2) * m;
        WHILE y >= m LOOP
            y := y - m;
        END LOOP;
        t := t || y;
    END LOOP;
    r := 1;
    FOREACH d IN ARRAY okna LOOP
        IF prvi THEN
            IF d <> 0 THEN
                r := t[d];
                prvi := false;
            END IF;
            CONTINUE;
        END IF;
        FOR j IN 1 .. 5 LOOP
            y := r * r;
            r := y - trunc(trunc(y * s1) * mu * s2) * m;
            WHILE r >= m LOOP
                r := r - m;
            END LOOP;
        END LOOP;
        IF d <> 0 THEN
            y := r * t[d];
            r := y - trunc(trunc(y * s1) * mu * s2) * m;
            WHILE r >= m LOOP
                r := r - m;
            END LOOP;
        END IF;
    END LOOP;
    RETURN mod(r, m);
END
$$;
REVOKE EXECUTE ON FUNCTION FiskalnaPotencija(numeric, smallint[], numeric, numeric) FROM PUBLIC;
