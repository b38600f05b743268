-- The craftsmen's registers of tax books ("Knjige URA", "Knjige IRA", "Knjige primitaka i
-- izdataka" ...), opened under "Knjigovodstvo obrtnika", keep the tax books every ledger shares:
-- a craftsmen's bookkeeper writes them with his own module's rights, as the general ledger's
-- bookkeeper does with his.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('PorezneKnjige', 'Knjigovodstvo obrtnika', true)
ON CONFLICT DO NOTHING;
