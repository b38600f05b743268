-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaOznakeMjesecaUOsiguranju (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka character varying(10),
    Opis character varying(250),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaOznakeMjesecaUOsiguranju ADD CONSTRAINT placaoznakemjesecauosiguranju_pkey PRIMARY KEY (id);
