-- 1-based place of the first occurrence (0 when none), without regard to case.
CREATE OR REPLACE FUNCTION charindex(needle text, haystack text) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS 'SELECT strpos(lower(haystack), lower(needle))';

CREATE OR REPLACE FUNCTION charindex(needle text, haystack text, start integer) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN strpos(lower(substr(haystack, greatest(start, 1))), lower(needle)) = 0 THEN 0
                ELSE strpos(lower(substr(haystack, greatest(start, 1))), lower(needle)) + greatest(start, 1) - 1 END $$;
