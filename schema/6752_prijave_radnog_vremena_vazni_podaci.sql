-- The working hours a business premises has registered with the tax administration's service
-- (FakturiranjePrijaveRadnogVremena, and the days apart from the regular hours,
-- FakturiranjePrijaveRadnogVremenaIznimke) are the administration's important fiscal data: the
-- registration's window is opened only with "VazniMaticniIFiskalniPodaci", and the stored
-- registration is what the premises' working hours are read back from. They are written by the
-- owner and the holders of that right only, no longer by the sales clerk's and the cashier's
-- rights beside them.
DELETE FROM ModuliTablice
 WHERE Tablica IN ('FakturiranjePrijaveRadnogVremena', 'FakturiranjePrijaveRadnogVremenaIznimke') AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('FakturiranjePrijaveRadnogVremena', '', true),
    ('FakturiranjePrijaveRadnogVremenaIznimke', '', true)
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true;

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
            FOREACH t IN ARRAY ARRAY['fakturiranjeprijaveradnogvremena', 'fakturiranjeprijaveradnogvremenaiznimke'] LOOP
                EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM %I', t, u);
            END LOOP;
        END LOOP;
    END LOOP;
END
$$;
