-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ProizvodnjaPeriodiDostave (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    KontrolnoVrijemeOd timestamp without time zone,
    KontrolnoVrijemeDo timestamp without time zone,
    Oznaka citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE ProizvodnjaPeriodiDostave ADD CONSTRAINT proizvodnjaperiodidostave_pkey PRIMARY KEY (id);
