-- The caller's administration right: the database owner (and whoever is a member of it) has
-- every one; a program user has the general right named (a column of Prava) when set to 1.
-- The caller is the login of the session, also inside a function that runs as the owner.
CREATE OR REPLACE FUNCTION ImaPravoAdministracije(pravo text) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    ima boolean;
BEGIN
    IF pg_has_role(session_user, (SELECT datdba FROM pg_database WHERE datname = current_database()), 'MEMBER') THEN
        RETURN true;
    END IF;
    IF lower(pravo) NOT IN ('korisnici', 'postavke') THEN
        RAISE EXCEPTION 'Nepoznato pravo administracije: %.', pravo USING ERRCODE = '22023';
    END IF;
    EXECUTE format('SELECT EXISTS (SELECT 1 FROM Prava P JOIN sysusers U ON U.uid = P.UserID '
                   'WHERE U.login = session_user AND P.%I = 1)', lower(pravo))
       INTO ima;
    RETURN coalesce(ima, false);
END
$$;
