-- The reference of a recorded storno to its source stays as written.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaReferenceStorno() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF OLD.Storniranje = 1
       AND NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER')
       AND welmo_putevi.StornoPar(OLD.TemeljniDokumentID, OLD.RacunID) THEN
        RAISE EXCEPTION 'Storno dokument se ne može brisati ni mijenjati dok je dokument koji stornira storniran.';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
