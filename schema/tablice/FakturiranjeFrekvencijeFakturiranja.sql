-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeFrekvencijeFakturiranja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext
);
ALTER TABLE FakturiranjeFrekvencijeFakturiranja ADD CONSTRAINT fakturiranjefrekvencijefakturiranja_pkey PRIMARY KEY (id);
