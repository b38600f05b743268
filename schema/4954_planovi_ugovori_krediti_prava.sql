-- The financial plans, the contracts' instalments and the credits (4000) held by the rights of the
-- ledger whose plans they are (4850): the general ledger's plans, contract instalments and credits
-- by "Financijsko knjigovodstvo", the non-profit ledger's plans by "Neprofitno knjigovodstvo".
-- The cost centres themselves stay every module's, as before.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('FinancijskoPlanZaglavlja', 'Financijsko knjigovodstvo', false),
    ('FinancijskoPlanStavke', 'Financijsko knjigovodstvo', false),
    ('FinancijskoKreditiZaglavlja', 'Financijsko knjigovodstvo', false),
    ('FinancijskoKreditiStavke', 'Financijsko knjigovodstvo', false),
    ('FinancijskoPeriodiOtplate', 'Financijsko knjigovodstvo', true),
    ('MjestaTroskaStavke', 'Financijsko knjigovodstvo', false),
    ('NeprofitnoPlanZaglavlja', 'Neprofitno knjigovodstvo', false),
    ('NeprofitnoPlanStavke', 'Neprofitno knjigovodstvo', false)
ON CONFLICT DO NOTHING;
