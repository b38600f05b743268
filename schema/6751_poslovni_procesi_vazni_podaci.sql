-- The e-invoices' business processes (FakturiranjePoslovniProcesi: P1 ... P12, the self-billing
-- of P12 among them, which turns an invoice into the partner's) are the administration's
-- important data, a code list the installation ships and no module's window writes: written by
-- the owner and the holders of "VazniMaticniIFiskalniPodaci" only, no longer by the sales
-- module's roles.
DELETE FROM ModuliTablice WHERE Tablica = 'FakturiranjePoslovniProcesi' AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('FakturiranjePoslovniProcesi', '', true)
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
    FOREACH u IN ARRAY ARRAY[UlogaPrava(m, 'Dodavanje'), UlogaPrava(m, 'Izmjena'), UlogaPrava(m, 'Brisanje')] LOOP
        CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u);
        EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE fakturiranjeposlovniprocesi FROM %I', u);
    END LOOP;
END
$$;
