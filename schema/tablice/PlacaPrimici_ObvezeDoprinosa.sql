-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaPrimici_ObvezeDoprinosa (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka character varying(10),
    Opis character varying(1000),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaPrimici_ObvezeDoprinosa ADD CONSTRAINT placaprimici_obvezedoprinosa_pkey PRIMARY KEY (id);
