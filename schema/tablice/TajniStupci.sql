-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE TajniStupci (
    Tablica text NOT NULL,
    Stupac text NOT NULL
);
ALTER TABLE TajniStupci ADD CONSTRAINT tajnistupci_pkey PRIMARY KEY (tablica, stupac);
