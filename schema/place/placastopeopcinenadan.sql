-- The income-tax rates and limits of a municipality or city on a day: its OpcinePrirez row with
-- the greatest VaziOdDatuma not after the day (none: the tax group's rates hold).
CREATE OR REPLACE FUNCTION PlacaStopeOpcineNaDan(opcina uuid, dan date) RETURNS SETOF OpcinePrirez
LANGUAGE sql STABLE AS $$
    SELECT * FROM OpcinePrirez
     WHERE OpcinaID = opcina AND VaziOdDatuma::date <= dan
     ORDER BY VaziOdDatuma DESC
     LIMIT 1
$$;
