-- The document kind of the financial-settlement records, which the record generator looks up by
-- its name, for a database whose initial data came without it. Only a database that already holds
-- the shipped kinds gets it here: a new one takes it with them from the initial data, which fill
-- the kinds only while there are none.
INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, Dugovni, KlasaID)
SELECT 'Zapisnik o financijskom izravnanju', 'ZFI', 1,
       (SELECT k.ID FROM FakturiranjeKlaseDokumenata k WHERE k.Naziv = 'Zapisnik o promjeni cijena'
         ORDER BY k.ID LIMIT 1)
 WHERE EXISTS (SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = 'Zapisnik o promjeni cijena')
   AND NOT EXISTS (SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = 'Zapisnik o financijskom izravnanju');
