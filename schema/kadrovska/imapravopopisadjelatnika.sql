-- Whether the caller reads the names of the employees and their work places: the database owner
-- (and whoever is a member of it), and a program user with "Pristup" of human resources, payroll,
-- other income, travel orders or the office registry, whose orders and acts name an employee. The
-- caller is the login of the session. PL/pgSQL, so that the views, which ask it once a statement,
-- find its query planned once a session.
CREATE OR REPLACE FUNCTION ImaPravoPopisaDjelatnika() RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF pg_has_role(session_user, (SELECT datdba FROM pg_database WHERE datname = current_database()), 'MEMBER') THEN
        RETURN true;
    END IF;
    RETURN ImaPravoPlace('pristup', ARRAY['Kadrovska evidencija', 'Plaće', 'Drugi dohoci', 'Putni nalozi',
                                          'Uredsko poslovanje']);
END
$$;
