-- The hold on sales and stock documents (4880) completed:
-- - a cashier's new document is checked as his transaction commits: of a kind the till books, or
--   made by a till's run that opened its path for it (before, a cashier inserted a document of
--   any kind and wrote its lines);
-- - a cashier is a user with the till's right and no right of a module that works on those
--   documents; a right of payroll or human resources beside the till's no longer frees him;
-- - a user who works only in modules that never write them (`ModuliDokumenata` lists those that
--   do) writes none of them;
-- - a cashier marks a document invoiced ("F") only for an entity his tills sell for.
CREATE TABLE IF NOT EXISTS welmo_putevi.ModuliDokumenata (
    Modul citext PRIMARY KEY
);
REVOKE ALL ON TABLE welmo_putevi.ModuliDokumenata FROM PUBLIC;
COMMENT ON TABLE welmo_putevi.ModuliDokumenata IS
    'The modules (Moduli.Naziv) whose users write sales and stock documents.';
INSERT INTO welmo_putevi.ModuliDokumenata (Modul) VALUES
    ('Prodaja'), ('Skladišno poslovanje'), ('Nabava'), ('Proizvodnja'), ('Servis'), ('Preraspodjela'),
    ('Recepcija'), ('Financijsko knjigovodstvo'), ('Neprofitno knjigovodstvo'), ('Knjigovodstvo obrtnika')
ON CONFLICT DO NOTHING;

-- A cashier's new documents of the running transaction, each checked as it commits.
CREATE TABLE IF NOT EXISTS welmo_putevi.NoviDokumentiBlagajnika (
    Transakcija xid8 NOT NULL,
    Kljuc uuid NOT NULL
);
REVOKE ALL ON TABLE welmo_putevi.NoviDokumentiBlagajnika FROM PUBLIC;

\i putevi/drzanjedokumenata.sql
\i putevi/samoblagajnik.sql
\i putevi/vrstablagajne.sql
\i putevi/putblagajneotvoren.sql
\i putevi/dokumentblagajne.sql
\i putevi/drzidokumenteblagajnika.sql
\i putevi/novidokumentblagajnika.sql

DROP TRIGGER IF EXISTS noviDokumentBlagajnika ON welmo_putevi.NoviDokumentiBlagajnika;
CREATE CONSTRAINT TRIGGER noviDokumentBlagajnika AFTER INSERT ON welmo_putevi.NoviDokumentiBlagajnika
    DEFERRABLE INITIALLY DEFERRED
    FOR EACH ROW EXECUTE FUNCTION welmo_putevi.NoviDokumentBlagajnika();
