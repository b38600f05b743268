-- 1 when the text reads as a number (sign, digits, one decimal point, exponent), else 0.
CREATE OR REPLACE FUNCTION isnumeric(text) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN $1 ~ '^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$' THEN 1 ELSE 0 END $$;
