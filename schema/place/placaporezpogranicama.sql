-- The income tax of a base by the brackets: the first rate up to the first limit, the second
-- from there up to the second limit, the third and fourth in the same way. A base of 0 or less,
-- or one above the fourth limit, is taxed by no bracket: the tax given as "dosad" stays.
CREATE OR REPLACE FUNCTION PlacaPorezPoGranicama(b numeric, r1 numeric, l1 numeric, r2 numeric, l2 numeric,
                                                 r3 numeric, l3 numeric, r4 numeric, l4 numeric, dosad numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN b > 0 AND b <= l1 THEN b * r1 / 100
        WHEN b > l1 AND b <= l2 THEN (b - l1) * r2 / 100 + l1 * r1 / 100
        WHEN b > l2 AND b <= l3 THEN r2 * (l2 - l1) / 100 + l1 * r1 / 100 + r3 * (b - l2) / 100
        WHEN b > l3 AND b <= l4 THEN r3 * (l3 - l2) / 100 + l1 * r1 / 100 + (l2 - l1) * r2 / 100 + r4 * (b - l3) / 100
        ELSE dosad
    END
$$;
