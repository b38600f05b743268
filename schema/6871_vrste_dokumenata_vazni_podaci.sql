-- The document classes and kinds are the administration's important data: a kind's class, its
-- numbering, its fiscal mark of the till, whether it takes goods in or out and which book and
-- accounts it is posted by (FakturiranjeDokumenti, FakturiranjeKlaseDokumenata) and the kinds of
-- incoming documents (FakturiranjeUlazniDokumenti). They are written by the owner and the holders of
-- "VazniMaticniIFiskalniPodaci", whose right the kinds' window asks, no longer by the sales and
-- purchasing clerks' rights; every clerk reads them. Where a document a clerk saves needs a kind the
-- installation ships and the database lacks, the owner's routines DodajVrstuDokumenta and
-- DodajUlazniDokument add it, and only add.
DELETE FROM ModuliTablice
 WHERE Tablica IN ('FakturiranjeDokumenti', 'FakturiranjeKlaseDokumenata', 'FakturiranjeUlazniDokumenti')
   AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('FakturiranjeDokumenti', '', true), ('FakturiranjeKlaseDokumenata', '', true),
    ('FakturiranjeUlazniDokumenti', '', true)
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true;

-- The float a sales till's clerk last counted for a kind, which the float dialog remembers on the
-- kind, stays every user's work.
INSERT INTO ModuliTabliceStupci (Tablica, Stupac) VALUES
    ('FakturiranjeDokumenti', 'ProdajaPologBlagajne'), ('FakturiranjeDokumenti', 'ProdajaPologBlagajneEUR')
ON CONFLICT DO NOTHING;

\i dokumenti/smijedodativrstudokumenta.sql
\i dokumenti/dodajvrstudokumenta.sql
\i dokumenti/dodajulaznidokument.sql

-- The rights routines only add grants: what the modules' roles were given goes here (every module,
-- for a database whose older scripts gave the kinds to another one).
DO $$
DECLARE
    m uuid;
    u text;
    t text;
BEGIN
    FOR m IN SELECT ID FROM Moduli LOOP
        FOREACH u IN ARRAY ARRAY[UlogaPrava(m, 'Dodavanje'), UlogaPrava(m, 'Izmjena'), UlogaPrava(m, 'Brisanje'),
                                 UlogaPrava(m, 'Pristup')] LOOP
            CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u);
            FOREACH t IN ARRAY ARRAY['fakturiranjedokumenti', 'fakturiranjeklasedokumenata',
                                     'fakturiranjeulaznidokumenti'] LOOP
                EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM %I', t, u);
            END LOOP;
        END LOOP;
    END LOOP;
END
$$;
