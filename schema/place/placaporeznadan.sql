-- The tax row of a tax group that holds on a day: of the group's rows the one with the greatest
-- VaziOdDatuma not after the day (none when every row begins later).
CREATE OR REPLACE FUNCTION PlacaPorezNaDan(grupa uuid, dan date) RETURNS SETOF PlacaPorezi
LANGUAGE sql STABLE AS $$
    SELECT * FROM PlacaPorezi
     WHERE GrupaPorezaID = grupa AND VaziOdDatuma::date <= dan
     ORDER BY VaziOdDatuma DESC
     LIMIT 1
$$;
