-- DAY as the other database has it; a moment with a time zone (now(), current_timestamp) is
-- read as the session's local time.
CREATE OR REPLACE FUNCTION day(timestamp) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS 'SELECT extract(day FROM $1)::integer';

CREATE OR REPLACE FUNCTION day(timestamptz) RETURNS integer
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT day($1::timestamp)';
