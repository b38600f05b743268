-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ModuliTabliceStupci (
    Tablica citext NOT NULL,
    Stupac citext NOT NULL
);
ALTER TABLE ModuliTabliceStupci ADD CONSTRAINT modulitablicestupci_pkey PRIMARY KEY (tablica, stupac);
