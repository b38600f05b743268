-- The users of this database: every role that may log in and connect to it. The owner of
-- the database is "dbo" with uid 1; other users keep the number of their role, which
-- stays the same for as long as the role exists.
CREATE OR REPLACE VIEW sysusers AS
SELECT CASE WHEN r.oid = d.datdba THEN 1 ELSE r.oid::integer END AS uid,
       (CASE WHEN r.oid = d.datdba THEN 'dbo' ELSE r.rolname END)::citext AS name,
       r.rolname::citext AS login,
       r.oid::integer AS sid,
       1::smallint AS islogin,
       1::smallint AS issqluser,
       0::smallint AS issqlrole,
       1::smallint AS hasdbaccess
FROM pg_roles r
CROSS JOIN pg_database d
WHERE d.datname = current_database()
  AND r.rolcanlogin
  AND (r.oid = d.datdba OR has_database_privilege(r.oid, d.oid, 'CONNECT'))
  AND r.rolname NOT LIKE 'pg\_%';
