-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE TipoviKonta (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext
);
ALTER TABLE TipoviKonta ADD CONSTRAINT tipovikonta_pkey PRIMARY KEY (id);
