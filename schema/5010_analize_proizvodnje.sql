-- Production analyses: the eighteen codes of the flour consumption book (eleven kinds of
-- production, seven of flour, ready-mix and concentrate consumption) and the user's default kind of
-- production delivery notes.
INSERT INTO FakturiranjeKEUBOznake (Oznaka, Proizvodnja, Potrosnja)
SELECT v.Oznaka, v.Proizvodnja, 1 - v.Proizvodnja
FROM (VALUES ('Kruh bijeli', 1), ('Kruh polubijeli', 1), ('Kruh crni', 1), ('Kruh raženi', 1),
             ('Kruh kukuruzni', 1), ('Kruh miješani', 1), ('Kruh posebni', 1), ('Pecivo', 1),
             ('Ostali proizvodi', 1), ('Proizvodi iz gotove smjese', 1), ('Proizvodi iz koncentrata', 1),
             ('Brašno bijelo', 0), ('Brašno polubijelo', 0), ('Brašno crno', 0), ('Brašno raženo', 0),
             ('Brašno kukuruzno', 0), ('Gotova smjesa', 0), ('Koncentrati', 0)) v (Oznaka, Proizvodnja)
WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeKEUBOznake k WHERE k.Oznaka = v.Oznaka);

ALTER TABLE ProizvodnjaPostavke ADD COLUMN IF NOT EXISTS DefaultPredatnicaProizvodnjeID uuid;
