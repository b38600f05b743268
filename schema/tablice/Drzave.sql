-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE Drzave (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL,
    OznakaDvoslovna citext,
    OznakaTroslovna citext,
    OznakaBrojcana citext,
    OznakaVAT citext,
    OznakaZaJOPPD citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE Drzave ADD CONSTRAINT drzave_pkey PRIMARY KEY (id);
ALTER TABLE Drzave ADD CONSTRAINT drzave_naziv_key UNIQUE (naziv);
