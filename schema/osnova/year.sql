-- YEAR as the other database has it; a moment with a time zone (now(), current_timestamp) is
-- read as the session's local time.
CREATE OR REPLACE FUNCTION year(timestamp) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS 'SELECT extract(year FROM $1)::integer';

-- The same for moments with a time zone (now(), current_timestamp): read as the session's
-- local time, as the functions above read a timestamp.
CREATE OR REPLACE FUNCTION year(timestamptz) RETURNS integer
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT year($1::timestamp)';
