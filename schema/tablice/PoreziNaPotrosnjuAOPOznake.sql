-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PoreziNaPotrosnjuAOPOznake (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext
);
ALTER TABLE PoreziNaPotrosnjuAOPOznake ADD CONSTRAINT porezinapotrosnjuaopoznake_pkey PRIMARY KEY (id);
