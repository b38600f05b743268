-- Forgets the records of deleted headers (only the owner deletes a recorded one).
CREATE OR REPLACE FUNCTION welmo_putevi.ZaboraviStorniraneDokumente() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    DELETE FROM welmo_putevi.StorniraniDokumenti d
     WHERE d.Izvor IN (SELECT o.ID FROM stari o) OR d.Storno IN (SELECT o.ID FROM stari o);
    RETURN NULL;
END
$$;
