-- The import of e-invoice files ("Uvoz podataka iz eRačuna") is offered in the purchasing tab besides
-- the general ledger's registers: a purchasing clerk who imports a supplier's e-invoice writes the
-- incoming e-invoices' register with his own module's rights.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('FinancijskoUlazniERacuni', 'Nabava', false)
ON CONFLICT DO NOTHING;
