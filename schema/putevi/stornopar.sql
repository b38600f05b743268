-- Whether the two keys are a recorded source and its storno document.
CREATE OR REPLACE FUNCTION welmo_putevi.StornoPar(izvor uuid, storno uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM welmo_putevi.StorniraniDokumenti d
                    WHERE d.Izvor = StornoPar.izvor AND d.Storno = StornoPar.storno);
END
$$;
