-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeRabatneSkupineZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Opis citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeRabatneSkupineZaglavlja ADD CONSTRAINT fakturiranjerabatneskupinezaglavlja_pkey PRIMARY KEY (id);
