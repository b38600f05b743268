-- The register of credit users ("Evidencija korisnika kredita") is offered in the reception's, the
-- till's and the sales' menus besides the general ledger's: a receptionist, a cashier or a sales
-- clerk who enters a customer's credit user writes its cost centre with his own module's rights.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('MjestaTroska', 'Recepcija', false),
    ('MjestaTroska', 'POS blagajna', false),
    ('MjestaTroska', 'Prodaja', false)
ON CONFLICT DO NOTHING;
