CREATE OR REPLACE FUNCTION welmo_uprava.kreirajkorisnika(ime text, lozinka text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    IF ime IS NULL OR length(ime) NOT BETWEEN 1 AND 63 OR lozinka IS NULL OR length(lozinka) = 0 THEN
        RAISE EXCEPTION 'Neispravno korisničko ime ili lozinka.' USING ERRCODE = '22023';
    END IF;
    -- The program finds a user's rights by his login regardless of case: a second login whose name
    -- differs from another's only in case would be taken for that one.
    IF EXISTS (SELECT 1 FROM pg_roles WHERE lower(rolname) = lower(ime)) THEN
        RAISE EXCEPTION 'Korisničko ime "%" je zauzeto (velika i mala slova se ne razlikuju).', ime
            USING ERRCODE = '42710';
    END IF;
    EXECUTE format('CREATE ROLE %I LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS '
                   'PASSWORD %L IN ROLE welmo_program', ime, lozinka);
    -- The login belongs to this database's users: the mark, which no database owner can change,
    -- keeps the owner of another company's database away from it.
    EXECUTE format('COMMENT ON ROLE %I IS %L', ime, 'welmo:' || current_database());
    EXECUTE format('GRANT %I TO %I', 'welmo_baza_' || (SELECT d.oid FROM pg_database d
                                                        WHERE d.datname = current_database()), ime);
END
$f$;
