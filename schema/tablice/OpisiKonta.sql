-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OpisiKonta (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext
);
ALTER TABLE OpisiKonta ADD CONSTRAINT opisikonta_pkey PRIMARY KEY (id);
