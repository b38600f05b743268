-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaNacinObracuna (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv character varying(50),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaNacinObracuna ADD CONSTRAINT placanacinobracuna_pkey PRIMARY KEY (id);
