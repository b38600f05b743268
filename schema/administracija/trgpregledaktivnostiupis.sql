-- The moment and the login of an activity row are the server's, whatever the insert names.
CREATE OR REPLACE FUNCTION trgPregledAktivnostiUpis() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    NEW.Datum := localtimestamp;
    NEW.Korisnik := session_user;
    RETURN NEW;
END
$$;
