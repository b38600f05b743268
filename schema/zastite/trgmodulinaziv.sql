-- A module's name and key are the administrator's: the rights of PravaModuli are read by the
-- module's name (the row policies of the employee tables among them), so a program user who
-- renamed a module he holds rights in would hold them as the rights of another module. Adding a
-- module stays open (nobody holds rights in it until the administrator gives them).
CREATE OR REPLACE FUNCTION trgModuliNaziv() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF (NEW.ID IS DISTINCT FROM OLD.ID OR NEW.Naziv::text IS DISTINCT FROM OLD.Naziv::text)
       AND NOT ImaPravoAdministracije('korisnici') THEN
        RAISE EXCEPTION 'Naziv modula % može mijenjati samo administrator korisnika.', OLD.Naziv
            USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
END
$$;
