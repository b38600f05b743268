-- The VAT calculation kinds (FakturiranjeObracuniPDVa: whether a document's items are taxed, its
-- exemption category of the VAT return and the e-invoice, the book of issued invoices and the
-- account it is posted to, the text printed on the document) are the administration's important
-- tax data: written by the owner and the holders of "VazniMaticniIFiskalniPodaci" only, no longer
-- by the sales clerk's rights. Their register still opens with the module's right; there a user
-- without the important data's right reads them.
DELETE FROM ModuliTablice WHERE Tablica = 'FakturiranjeObracuniPDVa' AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('FakturiranjeObracuniPDVa', '', true)
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true;

-- The rights routines only add grants: what the sales module's roles were given goes here.
DO $$
DECLARE
    m uuid := (SELECT ID FROM Moduli WHERE Naziv = 'Prodaja');
    u text;
BEGIN
    IF m IS NULL THEN
        RETURN;
    END IF;
    FOREACH u IN ARRAY ARRAY[UlogaPrava(m, 'Dodavanje'), UlogaPrava(m, 'Izmjena'), UlogaPrava(m, 'Brisanje'),
                             UlogaPrava(m, 'Pristup')] LOOP
        CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u);
        EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE fakturiranjeobracunipdva FROM %I', u);
    END LOOP;
END
$$;
