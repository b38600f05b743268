-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE BlagajnaDokumenti (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Opis citext,
    Dugovno kwbit,
    Potrazno kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE BlagajnaDokumenti ADD CONSTRAINT blagajnadokumenti_pkey PRIMARY KEY (id);
