-- A recorded source or storno document is not deleted and keeps its key.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaStornoVeza() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF welmo_putevi.StornoIzvora(OLD.ID) THEN
        RAISE EXCEPTION 'Storno dokument se ne može brisati ni mijenjati dok je dokument koji stornira storniran.';
    END IF;
    IF welmo_putevi.StorniranIzvor(OLD.ID)
       AND EXISTS (SELECT 1 FROM StatusiKnjizenja s WHERE s.ID = OLD.StatusKnjizenjaID AND s.Oznaka = 'S') THEN
        RAISE EXCEPTION 'Dokument se ne može mijenjati jer je storniran.';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
