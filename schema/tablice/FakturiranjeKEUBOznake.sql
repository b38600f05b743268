-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeKEUBOznake (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Proizvodnja kwbit,
    Potrosnja kwbit
);
ALTER TABLE FakturiranjeKEUBOznake ADD CONSTRAINT fakturiranjekeuboznake_pkey PRIMARY KEY (id);
