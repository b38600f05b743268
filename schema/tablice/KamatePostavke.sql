-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KamatePostavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    KnjizenjeGodina integer,
    KnjizenjeOdDatuma timestamp without time zone,
    KnjizenjeDoDatuma timestamp without time zone,
    PrikazOdDatuma timestamp without time zone,
    PrikazDoDatuma timestamp without time zone,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KamatePostavke ADD CONSTRAINT kamatepostavke_pkey PRIMARY KEY (id);
CREATE INDEX kamatepostavke_userid ON public.kamatepostavke USING btree (userid);
