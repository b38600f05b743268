-- The payment methods (FakturiranjeNaciniPlacanja: the mark a fiscalized receipt and a sales
-- document report the payment by, G cash, K cards, T transfer, C cheque, O other, and the
-- e-invoice's payment code) are the administration's important fiscal data: no window of a module
-- writes them, and a mark changed under a shipped method would report cash receipts as paid by
-- transfer. They are written by the owner and the holders of "VazniMaticniIFiskalniPodaci" only,
-- no longer by the sales clerk's rights.
DELETE FROM ModuliTablice WHERE Tablica = 'FakturiranjeNaciniPlacanja' AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('FakturiranjeNaciniPlacanja', '', true)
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
        EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE fakturiranjenaciniplacanja FROM %I', u);
    END LOOP;
END
$$;
