-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE StupciAdministratora (
    Tablica text NOT NULL,
    Stupac text NOT NULL
);
ALTER TABLE StupciAdministratora ADD CONSTRAINT stupciadministratora_pkey PRIMARY KEY (tablica, stupac);
