-- Whether the key is the storno document of a recorded source.
CREATE OR REPLACE FUNCTION welmo_putevi.StornoIzvora(kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM welmo_putevi.StorniraniDokumenti d WHERE d.Storno = kljuc);
END
$$;
