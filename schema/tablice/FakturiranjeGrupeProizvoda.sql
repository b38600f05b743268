-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeGrupeProizvoda (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    KEUBOznakaID uuid
);
ALTER TABLE FakturiranjeGrupeProizvoda ADD CONSTRAINT fakturiranjegrupeproizvoda_pkey PRIMARY KEY (id);
