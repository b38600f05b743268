-- The open amount of a general-ledger item, defined once for every report that shows it.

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

-- The open debit and credit of an item of debit d and credit c with the closed amounts u and w:
-- without closed amounts the item is wholly open; a debit item (d <> 0) with a closed amount
-- above zero keeps d less (or, for a negative d, plus) u + w open and no credit; a credit item
-- likewise on the credit side; closed amounts none of which is above zero leave nothing open.
CREATE OR REPLACE FUNCTION FinancijskoOtvoreniIznosi(d numeric, c numeric, u numeric, w numeric)
RETURNS TABLE (Dugovni numeric, Potrazni numeric)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN COALESCE(u, 0) = 0 AND COALESCE(w, 0) = 0 THEN COALESCE(d, 0)
                WHEN COALESCE(d, 0) <> 0 AND (u > 0 OR w > 0)
                    THEN CASE WHEN d > 0 THEN d - (COALESCE(u, 0) + COALESCE(w, 0))
                              ELSE d + (COALESCE(u, 0) + COALESCE(w, 0)) END
                ELSE 0 END,
           CASE WHEN COALESCE(u, 0) = 0 AND COALESCE(w, 0) = 0 THEN COALESCE(c, 0)
                WHEN COALESCE(d, 0) <> 0 THEN 0
                WHEN COALESCE(c, 0) <> 0 AND (u > 0 OR w > 0)
                    THEN CASE WHEN c > 0 THEN c - (COALESCE(u, 0) + COALESCE(w, 0))
                              ELSE c + (COALESCE(u, 0) + COALESCE(w, 0)) END
                ELSE 0 END
$$;

-- What the open-item reports read per item: the closed amounts within the period and the open
-- debit and credit that follow from them.
CREATE OR REPLACE FUNCTION FinancijskoOtvorenost(stavka uuid, d numeric, c numeric, od timestamp, do_ timestamp)
RETURNS TABLE (Iznos1 numeric, Iznos2 numeric, OtvorenDugovni numeric, OtvorenPotrazni numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT z.Iznos1, z.Iznos2, o.Dugovni, o.Potrazni
      FROM FinancijskoZatvoreniIznosi(stavka, od, do_) z
     CROSS JOIN LATERAL FinancijskoOtvoreniIznosi(d, c, z.Iznos1, z.Iznos2) o
$$;
