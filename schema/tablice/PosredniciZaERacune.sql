-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PosredniciZaERacune (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext
);
ALTER TABLE PosredniciZaERacune ADD CONSTRAINT posrednicizaeracune_pkey PRIMARY KEY (id);
