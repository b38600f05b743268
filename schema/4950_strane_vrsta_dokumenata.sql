-- The goods-ledger side of the shipped document kinds on a database installed before the kinds
-- carried it: a sale ("Računi", "Računi krajnja potrošnja") was shipped as an output on the debit
-- side, and the other outputs and inputs on no side, so every stock value read from the sides
-- (the stock card, the inventory book, the synthetics, the year initialisation) left them out.
-- Only a kind still as it was shipped is changed (by its name and its four flags); a kind whose
-- flags were set by hand keeps them.
UPDATE FakturiranjeDokumenti SET Dugovni = 0, Potrazni = 1
 WHERE Naziv IN ('Računi', 'Računi krajnja potrošnja')
   AND Izlazni = 1 AND Dugovni = 1 AND coalesce(Ulazni, 0) = 0 AND coalesce(Potrazni, 0) = 0;
UPDATE FakturiranjeDokumenti SET Potrazni = 1
 WHERE Naziv IN ('Gotovinski računi', 'Otpremnice', 'Izdatnice', 'Interne prijenosnice', 'Povratnica dobavljaču',
                 'Inventurni manjak', 'Otpis', 'Rashod', 'Kalo, rasap, lom',
                 'Izdatnice reporomaterijala proizvodnje', 'Nalog za obradu', 'Temeljnica izlaza',
                 'Međuskladišnica')
   AND Izlazni = 1 AND coalesce(Ulazni, 0) = 0 AND coalesce(Dugovni, 0) = 0 AND coalesce(Potrazni, 0) = 0;
UPDATE FakturiranjeDokumenti SET Dugovni = 1
 WHERE Naziv IN ('Povratnice od kupaca', 'Interni prijemni listovi', 'Primke po prodajnoj cijeni', 'Primke',
                 'Početno stanje', 'Temeljnica početnog stanja', 'Inventurni višak', 'Prijemni list proizvodnje',
                 'Primka radni nalog proizvodnje', 'Temeljnica ulaza')
   AND Ulazni = 1 AND coalesce(Izlazni, 0) = 0 AND coalesce(Dugovni, 0) = 0 AND coalesce(Potrazni, 0) = 0;
UPDATE FakturiranjeDokumenti SET Dugovni = 1
 WHERE Naziv IN ('Zapisnik o promjeni cijena', 'Zapisnik o promjeni poreza', 'Zapisnik o odobrenom popustu')
   AND coalesce(Ulazni, 0) = 0 AND coalesce(Izlazni, 0) = 0 AND coalesce(Dugovni, 0) = 0
   AND coalesce(Potrazni, 0) = 0;
