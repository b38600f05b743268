-- The depreciation groups (OsnovnaAmortizacijskeSkupine: each group's rate, the highest the profit
-- tax recognises, and its mark of the assets' statement) are the administration's important data:
-- written by the owner and the holders of "VazniMaticniIFiskalniPodaci" only, no longer by the
-- fixed assets' rights. Their register still opens with the module's right; there a user without
-- the important data's right reads them.
DELETE FROM ModuliTablice WHERE Tablica = 'OsnovnaAmortizacijskeSkupine' AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('OsnovnaAmortizacijskeSkupine', '', true)
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true;

-- The rights routines only add grants: what the fixed assets' roles were given goes here.
DO $$
DECLARE
    m uuid := (SELECT ID FROM Moduli WHERE Naziv = 'Osnovna sredstva');
    u text;
BEGIN
    IF m IS NULL THEN
        RETURN;
    END IF;
    FOREACH u IN ARRAY ARRAY[UlogaPrava(m, 'Dodavanje'), UlogaPrava(m, 'Izmjena'), UlogaPrava(m, 'Brisanje'),
                             UlogaPrava(m, 'Pristup')] LOOP
        CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u);
        EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE osnovnaamortizacijskeskupine FROM %I', u);
    END LOOP;
END
$$;
