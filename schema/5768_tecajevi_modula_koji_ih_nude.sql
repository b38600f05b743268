-- The exchange-rate register ("Tečajevi") is offered in the reception's, purchasing's and the
-- general ledger's menus besides the sales': a receptionist, a buyer or a bookkeeper who types a
-- rate there writes it with his own module's rights (the reservations' prices in a foreign
-- currency send the receptionist to "Recepcija > Matični podaci > Tečajevi").
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('FakturiranjeTecajevi', 'Recepcija', false),
    ('FakturiranjeTecajevi', 'Nabava', false),
    ('FakturiranjeTecajevi', 'Financijsko knjigovodstvo', false)
ON CONFLICT DO NOTHING;
