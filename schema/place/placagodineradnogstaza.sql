-- Whole years of service of the employee on the day: his service before (years, months, days)
-- and each of his work places counted into the service that ended by the day (one still open ends
-- on it), each period as years, months and days; days above 360 make a year, above 30 a month,
-- months above 11 a year.
CREATE OR REPLACE FUNCTION PlacaGodineRadnogStaza(djelatnik uuid, datum date) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    g integer;
    m integer;
    d integer;
    r record;
    rg integer;
    rm integer;
    d1 date;
BEGIN
    SELECT StazGodina, StazMjeseci, StazDana INTO g, m, d FROM KadrovskaDjelatnici WHERE ID = djelatnik;
    g := coalesce(g, 0);
    m := coalesce(m, 0);
    d := coalesce(d, 0);
    FOR r IN SELECT OdDatuma::date AS od, coalesce(DoDatuma::date, datum) AS dod
               FROM KadrovskaDjelatniciRadnaMjesta
              WHERE DjelatnikID = djelatnik AND coalesce(NeUlaziURadniStaz, 0) = 0 AND OdDatuma IS NOT NULL
                AND (DoDatuma IS NULL OR DoDatuma <= datum::timestamp) LOOP
        CONTINUE WHEN r.dod < r.od;
        rg := extract(year FROM r.dod)::integer - extract(year FROM r.od)::integer;
        IF extract(month FROM r.od) > extract(month FROM r.dod)
           OR (extract(month FROM r.od) = extract(month FROM r.dod) AND extract(day FROM r.od) > extract(day FROM r.dod)) THEN
            rg := rg - 1;
        END IF;
        d1 := (r.od + make_interval(years => rg))::date;
        rm := (extract(year FROM r.dod)::integer - extract(year FROM d1)::integer) * 12
              + extract(month FROM r.dod)::integer - extract(month FROM d1)::integer;
        IF extract(day FROM r.od) > extract(day FROM r.dod) THEN
            rm := rm - 1;
        END IF;
        g := g + rg;
        m := m + rm;
        d := d + (r.dod - (d1 + make_interval(months => rm))::date);
    END LOOP;
    WHILE d > 360 LOOP
        g := g + 1;
        d := d - 360;
    END LOOP;
    WHILE d > 30 LOOP
        m := m + 1;
        d := d - 30;
    END LOOP;
    WHILE m > 11 LOOP
        g := g + 1;
        m := m - 12;
    END LOOP;
    RETURN g;
END
$$;
