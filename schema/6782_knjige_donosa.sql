-- The carry-over books of the shipped VAT books: at the year-end transfer the open invoices of a
-- book go into its carry-over book ("DonosID", under VAT by collected fees
-- "DonosPremaNaplacenojNaknadiID"), and the transfer of the customers' and suppliers' accounts is
-- refused while a book holding an open invoice has none. The books of EU and third-country
-- supplies, of the domestic reverse charge, of own consumption, of acquisitions from the EU, of
-- services from third countries and of imports count their VAT in full in the year of the invoice,
-- so their open invoices go into the carry-over book that stays out of the return ("Knjiga
-- izlaznih računa - donos", "Knjiga ulaznih računa - donos") under either kind of accounting. A
-- database whose books came without them gets them here; a carry-over book the administrator
-- chose is kept.
UPDATE PorezneKnjige k
   SET DonosID = coalesce(k.DonosID, d.ID),
       DonosPremaNaplacenojNaknadiID = coalesce(k.DonosPremaNaplacenojNaknadiID, d.ID)
  FROM (VALUES ('Knjiga izlaznih računa - EU i treće zemlje', 'Knjiga izlaznih računa - donos'),
               ('Knjiga izlaznih računa - tuzemni prijenos porezne obveze', 'Knjiga izlaznih računa - donos'),
               ('Knjiga izlaznih računa - vlastita potrošnja', 'Knjiga izlaznih računa - donos'),
               ('Knjiga ulaznih računa - stjecanje dobara i usluge iz EU', 'Knjiga ulaznih računa - donos'),
               ('Knjiga ulaznih računa - usluge iz trećih zemalja', 'Knjiga ulaznih računa - donos'),
               ('Knjiga ulaznih računa - uvoz', 'Knjiga ulaznih računa - donos'),
               ('Knjiga ulaznih računa - tuzemni prijenos porezne obveze', 'Knjiga ulaznih računa - donos')) v(Knjiga, Donos)
  JOIN PorezneKnjige d ON d.Naziv = v.Donos
 WHERE k.Naziv = v.Knjiga
   AND (k.DonosID IS NULL OR k.DonosPremaNaplacenojNaknadiID IS NULL);
