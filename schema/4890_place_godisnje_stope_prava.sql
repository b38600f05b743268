-- The annual income-tax scales (PlacaPoreziGodisnjeStope, 1900) held by payroll's rights on a
-- new database as well: 1900 runs before 4850 makes ModuliTablice, so its own registration only
-- reaches databases upgraded from one that had the table of modules already. Payroll's
-- "Dodavanje"/"Izmjena"/"Brisanje" write the scales, and "VazniMaticniIFiskalniPodaci" as well.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci)
VALUES ('PlacaPoreziGodisnjeStope', 'Plaće', true)
ON CONFLICT DO NOTHING;
