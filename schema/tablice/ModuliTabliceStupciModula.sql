-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ModuliTabliceStupciModula (
    Tablica citext NOT NULL,
    Stupac citext NOT NULL,
    Modul citext NOT NULL
);
ALTER TABLE ModuliTabliceStupciModula ADD CONSTRAINT modulitablicestupcimodula_pkey PRIMARY KEY (tablica, stupac, modul);
