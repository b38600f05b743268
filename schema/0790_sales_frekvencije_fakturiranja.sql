-- The invoicing frequencies the sales header offers as its five buttons: a database filled
-- before all five were shipped gets the missing ones. An empty table is left to the initial data.
INSERT INTO FakturiranjeFrekvencijeFakturiranja (Oznaka, Naziv)
SELECT v.Oznaka, v.Naziv
FROM (VALUES ('TJ', 'Tjedno'), ('M', 'Mjesečno'), ('T', 'Tromjesečno'), ('G', 'Godišnje'), ('N', 'Neaktivno'))
    AS v (Oznaka, Naziv)
WHERE EXISTS (SELECT 1 FROM FakturiranjeFrekvencijeFakturiranja)
    AND NOT EXISTS (SELECT 1 FROM FakturiranjeFrekvencijeFakturiranja f WHERE f.Naziv = v.Naziv);
