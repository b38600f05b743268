-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeAtributi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    UkupnaInitKolicinaNabava integer,
    UkupnaInitKolicinaProdaja integer,
    InsertTime timestamp without time zone DEFAULT now(),
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeAtributi ADD CONSTRAINT fakturiranjeatributi_pkey PRIMARY KEY (id);
