-- The moment of the call (not of the transaction's start).
CREATE OR REPLACE FUNCTION getdate() RETURNS timestamp
    LANGUAGE sql VOLATILE AS 'SELECT clock_timestamp()::timestamp';
