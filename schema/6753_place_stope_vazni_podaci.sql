-- The rates payroll and other income compute with are the administration's important data: the
-- basic contributions with their dated percentages, bases and payees, the contribution groups and
-- what each group pays, the income tax's groups and dated rates with the allowances, the special
-- (crisis) taxes, the annual tax scales and the wage units. Their registers open from every ribbon
-- only with "VazniMaticniIFiskalniPodaci"; from now on the database asks the same: the owner and
-- the holders of that right write them, no longer every holder of a payroll or other-income write
-- right. Payroll's row policies still ask a writer for the module's write right as well, as the
-- registers' navigators do; reading stays as it was.
DELETE FROM ModuliTablice
 WHERE Tablica IN ('PlacaOsnovniDoprinosi', 'PlacaOsnovniDoprinosiStavke', 'PlacaGrupaDoprinosa', 'PlacaDoprinosi',
                   'PlacaDoprinosiStavke', 'PlacaGrupaPoreza', 'PlacaPorezi', 'PlacaKrizniPorezi',
                   'PlacaPoreziGodisnjeStope', 'PlacaJMZarada')
   AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('PlacaOsnovniDoprinosi', '', true), ('PlacaOsnovniDoprinosiStavke', '', true),
    ('PlacaGrupaDoprinosa', '', true), ('PlacaDoprinosi', '', true), ('PlacaDoprinosiStavke', '', true),
    ('PlacaGrupaPoreza', '', true), ('PlacaPorezi', '', true), ('PlacaKrizniPorezi', '', true),
    ('PlacaPoreziGodisnjeStope', '', true), ('PlacaJMZarada', '', true)
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true;

-- The rights routines only add grants: what payroll's and other income's roles were given goes
-- here.
DO $$
DECLARE
    m uuid;
    u text;
    t text;
BEGIN
    FOR m IN SELECT ID FROM Moduli WHERE Naziv IN ('Plaće', 'Drugi dohoci', 'Kadrovska evidencija') LOOP
        FOREACH u IN ARRAY ARRAY[UlogaPrava(m, 'Dodavanje'), UlogaPrava(m, 'Izmjena'), UlogaPrava(m, 'Brisanje'),
                                 UlogaPrava(m, 'Pristup')] LOOP
            CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u);
            FOREACH t IN ARRAY ARRAY['placaosnovnidoprinosi', 'placaosnovnidoprinosistavke', 'placagrupadoprinosa',
                                     'placadoprinosi', 'placadoprinosistavke', 'placagrupaporeza', 'placaporezi',
                                     'placakrizniporezi', 'placaporezigodisnjestope', 'placajmzarada'] LOOP
                EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM %I', t, u);
            END LOOP;
        END LOOP;
    END LOOP;
END
$$;
