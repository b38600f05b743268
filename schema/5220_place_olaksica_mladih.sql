-- The young workers' relief as a relief on the tax, not as rates of their own: a tax row names the
-- share of the tax on the part of the month's base taxed at the lower rate that is forgiven (100 %
-- up to 25 years of age, 50 % from 26 to 30), at the lower rate of the employee's municipality. The
-- young workers' groups of 2024 on take the general rates and their share; a payroll keeps the
-- relief it got. The rows of 2023 stay as that year's groups had them.
ALTER TABLE PlacaPorezi
    ADD COLUMN IF NOT EXISTS PostoUmanjenjaPorezaZaMlade numeric(19, 4);
ALTER TABLE PlacaZaglavlja
    ADD COLUMN IF NOT EXISTS IznosUmanjenjaPorezaZaMlade numeric(19, 4);
UPDATE PlacaPorezi P
   SET PrvaPoreznaStopa = 20, DrugaPoreznaStopa = 30, TrecaPoreznaStopa = 30,
       PostoUmanjenjaPorezaZaMlade = v.posto
  FROM (VALUES ('Mladi do 25 godina - oslobođenje 100 %', 100),
               ('Mladi od 26 do 30 godina - oslobođenje 50 %', 50)) v(naziv, posto),
       PlacaGrupaPoreza G
 WHERE G.Naziv = v.naziv AND P.GrupaPorezaID = G.ID AND P.VaziOdDatuma >= '2024-01-01';
-- A young worker's payroll of an open run kept the city's rates at his group's share (none for the
-- full relief); it takes the city's own rates, so that its next calculation forgives the share once.
UPDATE PlacaZaglavlja H
   SET PZ_PrvaPoreznaStopa = S.PrvaPoreznaStopa, PZ_DrugaPoreznaStopa = S.DrugaPoreznaStopa
  FROM PlacaObracunParametri R, PlacaPorezi T, OpcinePrirez S
 WHERE R.ID = H.ObracunID AND coalesce(R.PlacaObracunata, 0) = 0 AND T.ID = H.PoreziID
   AND coalesce(T.PostoUmanjenjaPorezaZaMlade, 0) <> 0
   AND S.ID = (SELECT X.ID FROM OpcinePrirez X
                WHERE X.OpcinaID = H.OpcinaID AND X.VaziOdDatuma::date <= R.DatumIsplate::date
                ORDER BY X.VaziOdDatuma DESC LIMIT 1);
