-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE fakturiranjenacinidopreme (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    InsertTime timestamp without time zone DEFAULT clock_timestamp(),
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone DEFAULT clock_timestamp(),
    UpdateUser citext DEFAULT SESSION_USER
);
ALTER TABLE fakturiranjenacinidopreme ADD CONSTRAINT fakturiranjenacinidopreme_pkey PRIMARY KEY (id);
