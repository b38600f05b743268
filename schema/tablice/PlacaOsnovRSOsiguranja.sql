-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaOsnovRSOsiguranja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Sifra character varying(50),
    Naziv character varying(300),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaOsnovRSOsiguranja ADD CONSTRAINT placaosnovrsosiguranja_pkey PRIMARY KEY (id);
