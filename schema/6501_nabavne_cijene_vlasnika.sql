-- The costing records of the purchase prices (FakturiranjeNabavnaCijena: the slices of receipt
-- lines an issue line consumed) are written by no program user: the costing records its slices
-- through the owner's ZapisiNabavniUdio, each of a receipt line it has just written in the user's
-- own rights and at that line's price, and the records of lines go through the owner's
-- ObrisiNabavneUdjele, only of lines gone or written by the calling transaction. The table is read
-- by every program user and listed as the owner's own record; what the modules' roles and
-- welmo_program were given before is taken back.

DELETE FROM ModuliTablice WHERE lower(Tablica::text) = 'fakturiranjenabavnacijena';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('FakturiranjeNabavnaCijena', '', false)
ON CONFLICT DO NOTHING;

DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT DISTINCT c.relname, a.grantee
               FROM pg_class c
              CROSS JOIN LATERAL aclexplode(c.relacl) a
              WHERE c.relnamespace = 'public'::regnamespace AND c.relname = 'fakturiranjenabavnacijena'
                AND a.privilege_type IN ('INSERT', 'UPDATE', 'DELETE', 'TRUNCATE') AND a.grantee <> c.relowner LOOP
        EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON TABLE %I FROM %s', r.relname,
                       CASE WHEN r.grantee = 0 THEN 'PUBLIC' ELSE quote_ident(pg_get_userbyid(r.grantee)) END);
    END LOOP;
    FOR r IN SELECT DISTINCT c.relname, a.attname, x.grantee
               FROM pg_class c
               JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND a.attacl IS NOT NULL
              CROSS JOIN LATERAL aclexplode(a.attacl) x
              WHERE c.relnamespace = 'public'::regnamespace AND c.relname = 'fakturiranjenabavnacijena'
                AND x.privilege_type IN ('INSERT', 'UPDATE') AND x.grantee <> c.relowner LOOP
        EXECUTE format('REVOKE INSERT (%I), UPDATE (%I) ON TABLE %I FROM %s', r.attname, r.attname, r.relname,
                       CASE WHEN r.grantee = 0 THEN 'PUBLIC' ELSE quote_ident(pg_get_userbyid(r.grantee)) END);
    END LOOP;
END
$$;

\i funkcije/redakovetransakcije.sql
\i funkcije/zapisinabavniudio.sql
\i funkcije/obrisinabavneudjele.sql
