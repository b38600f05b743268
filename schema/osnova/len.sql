-- Length without trailing blanks.
CREATE OR REPLACE FUNCTION len(text) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS 'SELECT length(rtrim($1, '' ''))';
