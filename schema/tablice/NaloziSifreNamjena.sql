-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NaloziSifreNamjena (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Sifra citext,
    Naziv citext,
    Klasifikacija citext,
    Definicija citext
);
ALTER TABLE NaloziSifreNamjena ADD CONSTRAINT nalozisifrenamjena_pkey PRIMARY KEY (id);
