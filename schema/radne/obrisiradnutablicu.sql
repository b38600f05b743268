-- Drops the work table `naziv` (a name of one of the layouts' forms, as the catalogue shows it:
-- the database keeps the first 63 characters). False when there is no such table; any other
-- table is refused.
CREATE OR REPLACE FUNCTION welmo_radne.ObrisiRadnuTablicu(naziv text) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    n text := left(lower(naziv), 63);
    oblik text;
BEGIN
    -- A name cut at 63 characters keeps the form up to the cut.
    IF n IS NULL OR NOT EXISTS (
        SELECT 1 FROM welmo_radne.Izgledi
         WHERE n ~ OblikNaziva
            OR (length(n) = 63 AND n ~ replace(OblikNaziva, '[0-9a-f]{32}$', '[0-9a-f]{0,32}$'))) THEN
        RAISE EXCEPTION 'Tablica % nije radna tablica.', naziv USING ERRCODE = '42501';
    END IF;
    IF to_regclass(format('public.%I', n)) IS NULL THEN
        RETURN false;
    END IF;
    EXECUTE format('DROP TABLE public.%I', n);
    RETURN true;
END
$$;
