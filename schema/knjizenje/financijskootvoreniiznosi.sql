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
