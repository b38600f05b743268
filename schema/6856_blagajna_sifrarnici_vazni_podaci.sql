-- The main cash desk's code lists that configure its books (BlagajnaVrste: the kinds of cash
-- desks; BlagajnaDokumenti: the cash documents, whether each takes money in or pays it out;
-- BlagajnaVrsteDokumenata: the documents' kinds) are the administration's important data: written
-- by the owner and the holders of "VazniMaticniIFiskalniPodaci" only, no longer by the cash desk's
-- rights. Their registers still open with the module's right; there a user without the important
-- data's right reads them. The services (BlagajnaUsluge) stay with the cash desk's clerk.
DELETE FROM ModuliTablice
 WHERE Tablica IN ('BlagajnaVrste', 'BlagajnaDokumenti', 'BlagajnaVrsteDokumenata') AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('BlagajnaVrste', '', true), ('BlagajnaDokumenti', '', true), ('BlagajnaVrsteDokumenata', '', true)
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true;

-- The rights routines only add grants: what the cash desk's roles were given goes here.
DO $$
DECLARE
    m uuid := (SELECT ID FROM Moduli WHERE Naziv = 'Glavna blagajna');
    u text;
    t text;
BEGIN
    IF m IS NULL THEN
        RETURN;
    END IF;
    FOREACH u IN ARRAY ARRAY[UlogaPrava(m, 'Dodavanje'), UlogaPrava(m, 'Izmjena'), UlogaPrava(m, 'Brisanje'),
                             UlogaPrava(m, 'Pristup')] LOOP
        CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u);
        FOREACH t IN ARRAY ARRAY['blagajnavrste', 'blagajnadokumenti', 'blagajnavrstedokumenata'] LOOP
            EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM %I', t, u);
        END LOOP;
    END LOOP;
END
$$;
