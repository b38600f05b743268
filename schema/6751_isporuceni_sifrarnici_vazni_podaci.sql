-- Three shipped code lists that no module's window writes are the administration's important
-- data, written by the owner and the holders of "VazniMaticniIFiskalniPodaci" only, no longer by
-- the module beside them: the e-invoices' business processes (FakturiranjePoslovniProcesi: P1 ...
-- P12, the self-billing of P12 among them, which turns an invoice into the partner's), no longer
-- the sales module's; the statutory framework chart of accounts (KontniPlanOkvirni, whose names
-- the chart's window offers), no longer the general ledger's; the descriptions of the book of
-- receipts and expenditures (ObrtniciKPIOpisi, which the craftsmen's chart names), no longer the
-- craftsmen's books'.
DELETE FROM ModuliTablice
 WHERE Tablica IN ('FakturiranjePoslovniProcesi', 'KontniPlanOkvirni', 'ObrtniciKPIOpisi') AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('FakturiranjePoslovniProcesi', '', true),
    ('KontniPlanOkvirni', '', true),
    ('ObrtniciKPIOpisi', '', true)
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true;

-- The rights routines only add grants: what the modules' roles were given goes here.
DO $$
DECLARE
    r record;
    u text;
BEGIN
    FOR r IN SELECT m.ID, t.tablica
               FROM (VALUES ('Prodaja', 'fakturiranjeposlovniprocesi'),
                            ('Financijsko knjigovodstvo', 'kontniplanokvirni'),
                            ('Knjigovodstvo obrtnika', 'obrtnicikpiopisi')) t(modul, tablica)
               JOIN Moduli m ON m.Naziv = t.modul LOOP
        FOREACH u IN ARRAY ARRAY[UlogaPrava(r.ID, 'Dodavanje'), UlogaPrava(r.ID, 'Izmjena'),
                                 UlogaPrava(r.ID, 'Brisanje')] LOOP
            CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles o WHERE o.rolname = u);
            EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM %I', r.tablica, u);
        END LOOP;
    END LOOP;
END
$$;
