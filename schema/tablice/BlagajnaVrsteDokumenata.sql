-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE BlagajnaVrsteDokumenata (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE BlagajnaVrsteDokumenata ADD CONSTRAINT blagajnavrstedokumenata_pkey PRIMARY KEY (id);
