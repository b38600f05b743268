-- The closed amounts of an item within a period: the sums of its links' Iznos1 and Iznos2,
-- each taken with its sign when the link's Iks is 1 and as its absolute value otherwise, over
-- the links whose other item lies on a voucher dated from od up to (not including) do_.
CREATE OR REPLACE FUNCTION FinancijskoZatvoreniIznosi(stavka uuid, od timestamp, do_ timestamp)
RETURNS TABLE (Iznos1 numeric, Iznos2 numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT COALESCE(SUM(CASE WHEN v.Iks = 1 THEN v.Iznos1 ELSE abs(v.Iznos1) END), 0),
           COALESCE(SUM(CASE WHEN v.Iks = 1 THEN v.Iznos2 ELSE abs(v.Iznos2) END), 0)
      FROM (SELECT x.Iznos1, x.Iznos2, x.Iks, x.Stavka2ID AS Druga FROM FinancijskoVeze x WHERE x.Stavka1ID = stavka
            UNION ALL
            SELECT x.Iznos1, x.Iznos2, x.Iks, x.Stavka1ID FROM FinancijskoVeze x WHERE x.Stavka2ID = stavka) v
      JOIN FinancijskoStavke o ON o.ID = v.Druga
      JOIN FinancijskoZaglavlja z ON z.ID = o.ZaglavljeID
     WHERE z.Datum >= od AND z.Datum < do_
$$;
