-- Makes the work table `naziv` of the layout `izgled` (with `povezana` where the layout names a
-- related table); program users may read and change its rows. An unknown layout, a name not of
-- the layout's form or a table that exists already is refused with the reason.
CREATE OR REPLACE FUNCTION welmo_radne.KreirajRadnuTablicu(izgled text, naziv text, povezana text DEFAULT NULL)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    i welmo_radne.Izgledi;
    n text := lower(naziv);
    p text := lower(povezana);
    naredba text;
BEGIN
    SELECT * INTO i FROM welmo_radne.Izgledi WHERE Izgledi.Izgled = KreirajRadnuTablicu.izgled;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Nepoznat izgled radne tablice: %.', izgled USING ERRCODE = '22023';
    END IF;
    IF n IS NULL OR n !~ i.OblikNaziva THEN
        RAISE EXCEPTION 'Naziv radne tablice % nije ispravan.', naziv USING ERRCODE = '22023';
    END IF;
    IF i.OblikPovezane IS NOT NULL AND (p IS NULL OR p !~ i.OblikPovezane) THEN
        RAISE EXCEPTION 'Naziv povezane tablice % nije ispravan.', povezana USING ERRCODE = '22023';
    END IF;
    FOREACH naredba IN ARRAY i.Naredbe LOOP
        EXECUTE format(naredba, n, p, povezana);
    END LOOP;
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE, TRUNCATE ON TABLE public.%I TO welmo_program',
                   left(n, 63));
END
$$;
