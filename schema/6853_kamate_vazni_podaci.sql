-- The interest's code lists (KamateStopeZaglavlja and their dated rates KamateStopeStavke, the
-- rates' types KamateTipoviStopa and the methods KamateMetode: the statutory default interest an
-- invoice paid late is charged by) are the administration's important data: written by the owner
-- and the holders of "VazniMaticniIFiskalniPodaci" only, no longer by the interest module's rights.
-- The rates' register still opens with the module's right; there a user without the important
-- data's right reads them.
DELETE FROM ModuliTablice
 WHERE Tablica IN ('KamateStopeZaglavlja', 'KamateStopeStavke', 'KamateTipoviStopa', 'KamateMetode') AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('KamateStopeZaglavlja', '', true), ('KamateStopeStavke', '', true),
    ('KamateTipoviStopa', '', true), ('KamateMetode', '', true)
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true;

-- The rights routines only add grants: what the interest module's roles were given goes here.
DO $$
DECLARE
    m uuid := (SELECT ID FROM Moduli WHERE Naziv = 'Kamate');
    u text;
    t text;
BEGIN
    IF m IS NULL THEN
        RETURN;
    END IF;
    FOREACH u IN ARRAY ARRAY[UlogaPrava(m, 'Dodavanje'), UlogaPrava(m, 'Izmjena'), UlogaPrava(m, 'Brisanje'),
                             UlogaPrava(m, 'Pristup')] LOOP
        CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u);
        FOREACH t IN ARRAY ARRAY['kamatestopezaglavlja', 'kamatestopestavke', 'kamatetipovistopa', 'kamatemetode'] LOOP
            EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM %I', t, u);
        END LOOP;
    END LOOP;
END
$$;
