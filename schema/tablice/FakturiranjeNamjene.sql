-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeNamjene (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Oporezivo kwbit,
    PorezUCijeni kwbit
);
ALTER TABLE FakturiranjeNamjene ADD CONSTRAINT fakturiranjenamjene_pkey PRIMARY KEY (id);
