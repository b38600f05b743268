-- The closed amounts of a craftsmen's item within a period, as the general ledger's
-- FinancijskoZatvoreniIznosi reads its own links: the sums of its links' Iznos1 and Iznos2 (with
-- their sign when Iks is 1, else as absolute values) over the links whose other item lies on a
-- voucher dated from od up to (not including) do_.
CREATE OR REPLACE FUNCTION ObrtniciZatvoreniIznosi(stavka uuid, od timestamp, do_ timestamp)
RETURNS TABLE (Iznos1 numeric, Iznos2 numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT COALESCE(SUM(CASE WHEN v.Iks = 1 THEN v.Iznos1 ELSE abs(v.Iznos1) END), 0),
           COALESCE(SUM(CASE WHEN v.Iks = 1 THEN v.Iznos2 ELSE abs(v.Iznos2) END), 0)
      FROM (SELECT x.Iznos1, x.Iznos2, x.Iks, x.Stavka2ID AS Druga FROM ObrtniciVeze x WHERE x.Stavka1ID = stavka
            UNION ALL
            SELECT x.Iznos1, x.Iznos2, x.Iks, x.Stavka1ID FROM ObrtniciVeze x WHERE x.Stavka2ID = stavka) v
      JOIN ObrtniciStavke o ON o.ID = v.Druga
      JOIN ObrtniciZaglavlja z ON z.ID = o.ZaglavljeID
     WHERE z.Datum >= od AND z.Datum < do_
$$;
