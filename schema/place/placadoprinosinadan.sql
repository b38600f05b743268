-- The contributions of a contribution group on a day, in the order the calculation applies them:
-- the group's set with the greatest VaziOdDatuma not after the day, its lines by RedniBroj, and
-- for each basic contribution its values row with the greatest VaziOdDatuma not after the day.
CREATE OR REPLACE FUNCTION PlacaDoprinosiNaDan(grupa uuid, dan date)
RETURNS TABLE (RedniBroj integer, OsnovniDoprinosID uuid, Sifra text, OsnovniDoprinosiStavkeID uuid,
               VaziOdDatuma timestamp, BrutoPostotak numeric, DoprinosIzPlace smallint)
LANGUAGE sql STABLE AS $$
    WITH skup AS (
        SELECT D.ID FROM PlacaDoprinosi D
         WHERE D.GrupaDoprinosaID = grupa AND D.VaziOdDatuma::date <= dan
         ORDER BY D.VaziOdDatuma DESC
         LIMIT 1)
    SELECT S.RedniBroj, S.OsnovniDoprinosID, O.Sifra::text, V.ID, V.VaziOdDatuma, V.BrutoPostotak,
           V.DoprinosIzPlace::smallint
      FROM skup
      JOIN PlacaDoprinosiStavke S ON S.ZaglavljeID = skup.ID
      JOIN PlacaOsnovniDoprinosi O ON O.ID = S.OsnovniDoprinosID
      LEFT JOIN LATERAL (
          SELECT X.ID, X.VaziOdDatuma, X.BrutoPostotak, X.DoprinosIzPlace FROM PlacaOsnovniDoprinosiStavke X
           WHERE X.ZaglavljeID = O.ID AND X.VaziOdDatuma::date <= dan
           ORDER BY X.VaziOdDatuma DESC, X.RedniBroj DESC
           LIMIT 1) V ON true
     ORDER BY S.RedniBroj
$$;
