-- The young workers' relief of 2023 forgave the tax on the part of the month's base up to the
-- lower rate's limit (in full up to 25 years, by half from 26 to 30); the part above it paid the
-- higher rate of 30 % like anyone's. The tax rows of 2023 shipped with the higher rate forgiven
-- too (0 % and 15 %). Installations that still have the shipped rows get the higher rate back; a
-- row the user changed stays as it is.
UPDATE PlacaPorezi p SET DrugaPoreznaStopa = 30, TrecaPoreznaStopa = 30
  FROM PlacaGrupaPoreza g
 WHERE g.ID = p.GrupaPorezaID AND p.VaziOdDatuma = '2023-01-01'
   AND ((g.Naziv = 'Mladi do 25 godina - oslobođenje 100 %' AND p.PrvaPoreznaStopa = 0
         AND p.DrugaPoreznaStopa = 0 AND p.TrecaPoreznaStopa = 0)
     OR (g.Naziv = 'Mladi od 26 do 30 godina - oslobođenje 50 %' AND p.PrvaPoreznaStopa = 10
         AND p.DrugaPoreznaStopa = 15 AND p.TrecaPoreznaStopa = 15));
