-- The organisational units and their departments are the registers of the HR module's own
-- screens (opened from its ribbon with the module's rights): its write rights write them, beside
-- the shared registers' general right that names them already.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('OrganizacijskeJedinice', 'Kadrovska evidencija', false), ('Odjeli', 'Kadrovska evidencija', false)
ON CONFLICT DO NOTHING;
