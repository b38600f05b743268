-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaPozicije (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    prOznaka citext,
    prName citext,
    prLeft integer,
    prTop integer,
    prWidth integer,
    prHeight integer,
    stOznaka integer,
    stName citext,
    stSlika citext,
    stLeft integer,
    stTop integer,
    stWidth integer,
    stHeight integer,
    stInitCjenik integer,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);
ALTER TABLE POSBlagajnaPozicije ADD CONSTRAINT posblagajnapozicije_pkey PRIMARY KEY (id);
