-- A till is the administration's important data: its number and name, its business unit, the
-- documents it books into, its printer and terminal, its fiscal mark and every other setting of
-- its row are kept in the tills' register by the owner and the holders of
-- "VazniMaticniIFiskalniPodaci", who also make and delete tills; a sales clerk, whose rights
-- wrote the tills' set-up until now, changes none of it. Only the float the till's start records
-- as the till's own (PologBlagajne, PologBlagajneEUR) stays with whoever works in a module, as
-- the till's other counters and marks do (ModuliTabliceStupci).
DELETE FROM ModuliTablice WHERE Tablica = 'POSBlagajnaBlagajne' AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('POSBlagajnaBlagajne', '', true)
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true;
INSERT INTO ModuliTabliceStupci (Tablica, Stupac) VALUES
    ('POSBlagajnaBlagajne', 'PologBlagajne'),
    ('POSBlagajnaBlagajne', 'PologBlagajneEUR')
ON CONFLICT DO NOTHING;

-- The rights routines only add grants: what the sales module's roles were given on the tills
-- goes here (the float's columns come back to them as to every module's roles).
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
        EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE posblagajnablagajne FROM %I', u);
    END LOOP;
END
$$;

-- A holder of the settings right keeps another user's row of the non-profit ledger's and of the
-- craftsmen's settings by the own-row policy alone (SvojRedakPostavki), as he keeps the general
-- ledger's: the table's writes come with the right itself, not with the module's changes.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci, OpcePravo) VALUES
    ('NeprofitnoPostavke', '', false, 'Postavke'),
    ('ObrtniciPostavke', '', false, 'Postavke')
ON CONFLICT DO NOTHING;
