CREATE OR REPLACE FUNCTION ProvjeriPravoKorisnika() RETURNS void
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF NOT ImaPravoAdministracije('korisnici') THEN
        RAISE EXCEPTION 'Nemate pravo ažuriranja korisnika.' USING ERRCODE = '42501';
    END IF;
END
$$;
