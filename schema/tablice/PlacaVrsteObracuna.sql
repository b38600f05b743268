-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaVrsteObracuna (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Sifra citext,
    Naziv citext
);
ALTER TABLE PlacaVrsteObracuna ADD CONSTRAINT placavrsteobracuna_pkey PRIMARY KEY (id);
