-- A program user's login is dropped or its password changed only for a login made by
-- kreirajkorisnika in this database (a member of welmo_program marked as this database's
-- user, that neither owns a database nor may do more than log in), never the caller's own:
-- the owner of one company's database reaches no user of another's.
CREATE OR REPLACE FUNCTION welmo_uprava.jekorisnikprograma(ime text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
    SELECT EXISTS (
        SELECT 1 FROM pg_catalog.pg_roles r
        WHERE r.rolname = ime AND r.rolname <> session_user AND r.rolcanlogin
          AND NOT (r.rolsuper OR r.rolcreaterole OR r.rolcreatedb OR r.rolreplication OR r.rolbypassrls)
          AND EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m
                      WHERE m.member = r.oid AND m.roleid = 'welmo_program'::pg_catalog.regrole)
          AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_database d WHERE d.datdba = r.oid)
          AND pg_catalog.shobj_description(r.oid, 'pg_authid') = 'welmo:' || pg_catalog.current_database())
$f$;
