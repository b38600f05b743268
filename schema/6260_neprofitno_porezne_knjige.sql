-- The non-profit ledger's registers of tax books ("Knjige URA", "Knjige IRA"), opened under
-- "Neprofitno knjigovodstvo", keep the tax books every ledger shares: a non-profit bookkeeper
-- writes them with his own module's rights, as the general ledger's and the craftsmen's
-- bookkeepers do with theirs.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('PorezneKnjige', 'Neprofitno knjigovodstvo', true)
ON CONFLICT DO NOTHING;
