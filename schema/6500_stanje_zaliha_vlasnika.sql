-- The stock levels (FakturiranjeStanje) are written by no program user: the documents' triggers of
-- the owner move them by what the saved lines say (the holds on closed documents stay in the
-- user's own triggers), and the rebuild is the owner's routine ObnoviStanjaZaliha, which asks the
-- caller's right first (the goods merge's leftover rows: SpojiStanjaRobe). The table is read by every program user as before and listed as the
-- owner's own record, so the rights routines give its writes to no module's role; what the roles
-- and welmo_program were given before is taken back here.

DELETE FROM ModuliTablice WHERE lower(Tablica::text) = 'fakturiranjestanje';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('FakturiranjeStanje', '', false)
ON CONFLICT DO NOTHING;

DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT DISTINCT c.relname, a.grantee
               FROM pg_class c
              CROSS JOIN LATERAL aclexplode(c.relacl) a
              WHERE c.relnamespace = 'public'::regnamespace AND c.relname = 'fakturiranjestanje'
                AND a.privilege_type IN ('INSERT', 'UPDATE', 'DELETE', 'TRUNCATE') AND a.grantee <> c.relowner LOOP
        IF r.grantee = 0 THEN
            EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON TABLE %I FROM PUBLIC', r.relname);
        ELSE
            EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON TABLE %I FROM %I', r.relname,
                           pg_get_userbyid(r.grantee));
        END IF;
    END LOOP;
    -- Column rights of the writes go with them.
    FOR r IN SELECT DISTINCT c.relname, a.attname, x.grantee
               FROM pg_class c
               JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND a.attacl IS NOT NULL
              CROSS JOIN LATERAL aclexplode(a.attacl) x
              WHERE c.relnamespace = 'public'::regnamespace AND c.relname = 'fakturiranjestanje'
                AND x.privilege_type IN ('INSERT', 'UPDATE') AND x.grantee <> c.relowner LOOP
        EXECUTE format('REVOKE INSERT (%I), UPDATE (%I) ON TABLE %I FROM %s', r.attname, r.attname, r.relname,
                       CASE WHEN r.grantee = 0 THEN 'PUBLIC' ELSE quote_ident(pg_get_userbyid(r.grantee)) END);
    END LOOP;
END
$$;

-- The rebuild's right: access to, or a write right of, a module that works on sales and stock
-- documents (the stock tool checks none of its own; the till's and the sales forms' rebuild of
-- their unit is the cashier's and the clerk's).
DELETE FROM welmo_putevi.Putevi WHERE Put = 'obnova_stanja_zaliha';
INSERT INTO welmo_putevi.Putevi (Put, Modul, Operacija, Pravo)
SELECT 'obnova_stanja_zaliha', m.modul, o.operacija, NULL
  FROM (VALUES ('Skladišno poslovanje'), ('Prodaja'), ('Nabava'), ('Proizvodnja'), ('POS blagajna'),
               ('Servis'), ('Recepcija')) m(modul)
 CROSS JOIN (VALUES ('Pristup'), ('Dodavanje'), ('Izmjena'), ('Brisanje')) o(operacija);

-- The goods merge's leftover stock rows: a change of the goods register.
DELETE FROM welmo_putevi.Putevi WHERE Put = 'spajanje_stanja_robe';
INSERT INTO welmo_putevi.Putevi (Put, Modul, Operacija, Pravo) VALUES
    ('spajanje_stanja_robe', 'Prodaja', 'Izmjena', NULL),
    ('spajanje_stanja_robe', 'Skladišno poslovanje', 'Izmjena', NULL),
    ('spajanje_stanja_robe', 'Nabava', 'Izmjena', NULL),
    ('spajanje_stanja_robe', 'Proizvodnja', 'Izmjena', NULL);

\i funkcije/obnovistanjazaliha.sql
\i funkcije/spojistanjarobe.sql
\i dokumenti/trgfakturiranjestavkeunosrazine.sql

DROP TRIGGER IF EXISTS trgFakturiranjeStavkeUnosStanjeRazine ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkeUnosStanjeRazine
    AFTER INSERT ON FakturiranjeStavke REFERENCING NEW TABLE AS novi
    FOR EACH STATEMENT EXECUTE FUNCTION trgFakturiranjeStavkeUnosRazine();
