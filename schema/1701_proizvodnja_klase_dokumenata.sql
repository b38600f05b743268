-- A database filled by the earlier initial data holds the production kinds in one class
-- "Proizvodnja" that no production window lists: each such kind moves to the class the windows
-- look for (made when missing), and "Nalog za obradu", which had no side, becomes an issue kind.
-- A kind the user has put into another class is left alone; a database without them is not touched.
WITH p (Vrsta, Klasa) AS (
    VALUES ('Prijemni list proizvodnje', 'Prijemni listovi proizvodnje'),
           ('Primka radni nalog proizvodnje', 'Prijemni listovi proizvodnje'),
           ('Izdatnice reporomaterijala proizvodnje', 'Izdatnice proizvodnje'),
           ('Nalog za obradu', 'Izdatnice proizvodnje'),
           ('Narudžbenica proizvodnji', 'Narudžbenice proizvodnji'),
           ('Predlošci za narudžbenice proizvodnji', 'Predlošci za narudžbenice proizvodnji')
),
stare AS (
    SELECT d.ID, p.Klasa
    FROM p
    JOIN FakturiranjeDokumenti d ON d.Naziv = p.Vrsta
    JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID AND k.Naziv = 'Proizvodnja'
),
nove AS (
    INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Skladisno, Nabava, Prodaja, Proizvodnja)
    SELECT DISTINCT s.Klasa, 0, 0, 0, 1
    FROM stare s
    WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeKlaseDokumenata n WHERE n.Naziv = s.Klasa)
    RETURNING ID, Naziv
)
UPDATE FakturiranjeDokumenti d
SET KlasaID = COALESCE((SELECT n.ID FROM nove n WHERE n.Naziv = s.Klasa),
                       (SELECT n.ID FROM FakturiranjeKlaseDokumenata n WHERE n.Naziv = s.Klasa
                        ORDER BY n.ID LIMIT 1)),
    Izlazni = CASE WHEN d.Naziv = 'Nalog za obradu' AND ISNULL(d.Ulazni, 0) = 0 THEN 1 ELSE d.Izlazni END
FROM stare s
WHERE d.ID = s.ID;
