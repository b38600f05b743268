-- Whether a per-user settings row of the user with the uid `korisnik` is the caller's to read and
-- write: his own row (the uid of the session's login), or any user's row for a holder of the
-- settings right ("Postavke") or the users' right ("Korisnici") and for the database's owner.
CREATE OR REPLACE FUNCTION SvojRedakPostavki(korisnik integer) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT coalesce(korisnik = (SELECT u.uid FROM sysusers u WHERE u.login = session_user), false)
        OR ImaPravoAdministracije('postavke') OR ImaPravoAdministracije('korisnici')
$$;
