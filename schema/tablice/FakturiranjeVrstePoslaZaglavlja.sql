-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeVrstePoslaZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    PutanjaDoSlike citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Oznaka citext
);
ALTER TABLE FakturiranjeVrstePoslaZaglavlja ADD CONSTRAINT fakturiranjevrsteposlazaglavlja_pkey PRIMARY KEY (id);
