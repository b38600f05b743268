-- The document kind of the VAT-change records and its class, both "Zapisnik o promjeni PDV-a", which
-- the record form and the record generator look up by name and no longer add when they open, for a
-- database whose shipped kinds came without them. Only a database that already holds the shipped
-- kinds gets them here: a new one takes them with them from the initial data, which fill the kinds
-- and classes only while there are none.
INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Skladisno, Nabava, Prodaja, Proizvodnja)
SELECT 'Zapisnik o promjeni PDV-a', 0, 0, 1, 0
 WHERE EXISTS (SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = 'Zapisnik o promjeni cijena')
   AND NOT EXISTS (SELECT 1 FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Zapisnik o promjeni PDV-a');
INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, Dugovni, KlasaID)
SELECT 'Zapisnik o promjeni PDV-a', 'ZOPP', 1,
       (SELECT k.ID FROM FakturiranjeKlaseDokumenata k WHERE k.Naziv = 'Zapisnik o promjeni PDV-a'
         ORDER BY k.ID LIMIT 1)
 WHERE EXISTS (SELECT 1 FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Zapisnik o promjeni PDV-a')
   AND EXISTS (SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = 'Zapisnik o promjeni cijena')
   AND NOT EXISTS (SELECT 1 FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID
                    WHERE d.Naziv = 'Zapisnik o promjeni PDV-a' AND k.Naziv = 'Zapisnik o promjeni PDV-a');
