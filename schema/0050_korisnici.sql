-- Program users are plain PostgreSQL login roles. The administrator has no CREATEROLE
-- (a role with it could grant itself the server's own rights, such as running programs
-- on the server); it creates users through this one function, which runs with the rights
-- of a role that may create roles and does nothing else. The set-up hands the function to
-- that role and grants it to the database owner (schema::secureUserAdministration).
CREATE OR REPLACE FUNCTION KreirajKorisnika(ime text, lozinka text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF ime IS NULL OR length(ime) NOT BETWEEN 1 AND 63 OR lozinka IS NULL OR length(lozinka) = 0 THEN
        RAISE EXCEPTION 'Neispravno korisničko ime ili lozinka.' USING ERRCODE = '22023';
    END IF;
    EXECUTE format('CREATE ROLE %I LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS '
                   'PASSWORD %L', ime, lozinka);
END
$$;
REVOKE ALL ON FUNCTION KreirajKorisnika(text, text) FROM PUBLIC;
