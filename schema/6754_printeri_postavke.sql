-- The till's and the A4 printers (POSPrinteri, POSPrinteriA4: the printer's name, code page, the
-- drawer's opening code and the templates of every receipt, order and closing it prints) are kept
-- in their registers, which open only with the settings right ("Postavke"): written by the owner,
-- the holders of that right and, as before, of "VazniMaticniIFiskalniPodaci", no longer by the
-- cashier's and the sales clerk's rights, whose receipts they print.
DELETE FROM ModuliTablice WHERE Tablica IN ('POSPrinteri', 'POSPrinteriA4') AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci, OpcePravo) VALUES
    ('POSPrinteri', '', true, 'Postavke'),
    ('POSPrinteriA4', '', true, 'Postavke')
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true, OpcePravo = 'Postavke';

-- The rights routines only add grants: what the till's and the sales module's roles were given
-- goes here.
DO $$
DECLARE
    m uuid;
    u text;
    t text;
BEGIN
    FOR m IN SELECT ID FROM Moduli WHERE Naziv IN ('POS blagajna', 'Prodaja') LOOP
        FOREACH u IN ARRAY ARRAY[UlogaPrava(m, 'Dodavanje'), UlogaPrava(m, 'Izmjena'), UlogaPrava(m, 'Brisanje'),
                                 UlogaPrava(m, 'Pristup')] LOOP
            CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u);
            FOREACH t IN ARRAY ARRAY['posprinteri', 'posprinteria4'] LOOP
                EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM %I', t, u);
            END LOOP;
        END LOOP;
    END LOOP;
END
$$;
