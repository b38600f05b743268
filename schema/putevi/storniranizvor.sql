-- Whether the key is a recorded storno's source (whatever its status now).
CREATE OR REPLACE FUNCTION welmo_putevi.StorniranIzvor(kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM welmo_putevi.StorniraniDokumenti d WHERE d.Izvor = kljuc);
END
$$;
