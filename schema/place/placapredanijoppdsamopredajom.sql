-- The filed JOPPD returns are written only by the filing's routine (`welmo_putevi.ZapisiPredaniJOPPD`,
-- the owner's) and by the tables' owner: a program user's own insert, change or deletion is refused,
-- so no return is marked as filed that the JOPPD form did not record, and none recorded is lost. A
-- statement's trigger, so that a change or a deletion the row policies show no row to is refused too.
CREATE OR REPLACE FUNCTION PlacaPredaniJOPPDSamoPredajom() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF VlasnikTablice(TG_RELID) THEN
        RETURN NULL;
    END IF;
    RAISE EXCEPTION 'Predani JOPPD upisuje se samo formiranjem XML datoteke obrasca JOPPD i ne mijenja se '
                    'niti briše.' USING ERRCODE = 'WP001';
END
$$;
