-- The open debit and credit of a craftsmen's item: the general ledger's rule (the amounts alone
-- decide it).
CREATE OR REPLACE FUNCTION ObrtniciOtvoreniIznosi(d numeric, c numeric, u numeric, w numeric)
RETURNS TABLE (Dugovni numeric, Potrazni numeric)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT * FROM FinancijskoOtvoreniIznosi(d, c, u, w)
$$;
