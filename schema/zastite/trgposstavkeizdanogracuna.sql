-- The lines of an issued receipt: none added, removed or changed in goods item, purpose, quantity,
-- price, discount, tax or amount, but by the transaction that issued it.
CREATE OR REPLACE FUNCTION trgPOSStavkeIzdanogRacuna() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    zaglavlje uuid;
BEGIN
    IF VlasnikTablice(TG_RELID) THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    FOREACH zaglavlje IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.ZaglavljeID]
                                          WHEN 'DELETE' THEN ARRAY[OLD.ZaglavljeID]
                                          ELSE ARRAY[OLD.ZaglavljeID, NEW.ZaglavljeID] END
    LOOP
        IF EXISTS (SELECT 1 FROM POSBlagajnaZaglavlja z
                    WHERE z.ID = zaglavlje AND DokumentIzdan(to_jsonb(z))
                      AND z.IzdanUTransakciji IS DISTINCT FROM OvaTransakcija()) THEN
            RAISE EXCEPTION 'Stavke izdanog računa se ne mogu mijenjati (dopušteno je storniranje računa).'
                USING ERRCODE = 'P0001';
        END IF;
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
