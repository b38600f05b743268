-- A document leaves its path's run for good when it leaves the status the run writes it in (the
-- automatic charge's at any change of its status).
CREATE OR REPLACE FUNCTION welmo_putevi.OdvojiDokumentPuta() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    oznaka text;
BEGIN
    SELECT s.Oznaka::text INTO oznaka FROM public.StatusiKnjizenja s WHERE s.ID = NEW.StatusKnjizenjaID;
    DELETE FROM welmo_putevi.DokumentiPuteva d
     WHERE d.Kljuc = NEW.ID
       AND ((d.Put = 'knjizenje_racuna_blagajne' AND oznaka IS DISTINCT FROM 'Z')
            OR (d.Put = 'generiranje_zaduzenja' AND oznaka IS DISTINCT FROM 'A')
            OR d.Put = 'automatsko_zaduzenje');
    RETURN NULL;
END
$$;
