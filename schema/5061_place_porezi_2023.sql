-- The salary tax rows of 2023 (a payment of 2023 recalculated from its payout reads their rates):
-- the personal allowance of 530,90 (1,6 x 331,81, the basis of the dependants' factors), 20 % up
-- to 3.981,69 a month, 30 % above it; the young employees' groups exempt in full or by half. A new
-- database takes them from its initial data.
INSERT INTO PlacaPorezi (GrupaPorezaID, VrstaDohotkaID, VaziOdDatuma, NeoporezivaOsnovica,
                         NeoporezivaOsnovicaOsiguranja, NeoporeziviOsobniOdbitak, PrvaPoreznaStopa,
                         PrvaPoreznaGranica, DrugaPoreznaStopa, DrugaPoreznaGranica, TrecaPoreznaStopa,
                         TrecaPoreznaGranica)
SELECT G.ID, G.VrstaDohotkaID, '2023-01-01', 331.81, 0, 530.90, v.prva, 3981.69, v.druga, 1000000, v.druga, 2000000
  FROM (VALUES ('Porez na dohodak', 20, 30), ('Mladi do 25 godina - oslobođenje 100 %', 0, 0),
               ('Mladi od 26 do 30 godina - oslobođenje 50 %', 10, 15)) v(naziv, prva, druga)
  JOIN PlacaGrupaPoreza G ON G.Naziv = v.naziv
  JOIN PlacaVrsteDohotka D ON D.ID = G.VrstaDohotkaID AND D.Naziv = 'Plaća'
 WHERE NOT EXISTS (SELECT 1 FROM PlacaPorezi P WHERE P.GrupaPorezaID = G.ID AND P.VaziOdDatuma = '2023-01-01');
