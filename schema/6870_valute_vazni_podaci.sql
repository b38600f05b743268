-- The currencies are the administration's important data: the documents' currencies
-- (FakturiranjeValute: the ISO code a document, a price list and the e-invoice name a currency by),
-- the conversion currencies (Valute) and the home currency's periods with their fixed conversion
-- rate and the display currency (ValuteTecajevi). A code changed under a shipped currency would
-- make every euro amount another currency's. They are written by the owner and the holders of
-- "VazniMaticniIFiskalniPodaci" only, no longer by the sales clerk's or the general ledger's
-- rights; a module's clerk reads them. The day's exchange rates (FakturiranjeTecajevi), which a
-- clerk types from his bank's list into the "Tečajevi" register of his module, stay the work of
-- the modules whose menus offer it.
DELETE FROM ModuliTablice
 WHERE Tablica IN ('FakturiranjeValute', 'Valute', 'ValuteTecajevi') AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('FakturiranjeValute', '', true), ('Valute', '', true), ('ValuteTecajevi', '', true)
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true;

-- The rights routines only add grants: what the modules' roles were given goes here.
DO $$
DECLARE
    m uuid;
    u text;
    t text;
BEGIN
    FOR m IN SELECT ID FROM Moduli WHERE Naziv IN ('Prodaja', 'Financijsko knjigovodstvo') LOOP
        FOREACH u IN ARRAY ARRAY[UlogaPrava(m, 'Dodavanje'), UlogaPrava(m, 'Izmjena'), UlogaPrava(m, 'Brisanje'),
                                 UlogaPrava(m, 'Pristup')] LOOP
            CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u);
            FOREACH t IN ARRAY ARRAY['fakturiranjevalute', 'valute', 'valutetecajevi'] LOOP
                EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM %I', t, u);
            END LOOP;
        END LOOP;
    END LOOP;
END
$$;
