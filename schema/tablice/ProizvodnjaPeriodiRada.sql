-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ProizvodnjaPeriodiRada (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    KontrolnoVrijemeOd timestamp without time zone,
    KontrolnoVrijemeDo timestamp without time zone,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE ProizvodnjaPeriodiRada ADD CONSTRAINT proizvodnjaperiodirada_pkey PRIMARY KEY (id);
