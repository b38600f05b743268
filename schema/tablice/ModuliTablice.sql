-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ModuliTablice (
    Tablica citext NOT NULL,
    Modul citext NOT NULL DEFAULT ''::citext,
    VazniPodaci boolean NOT NULL DEFAULT false,
    OpcePravo citext,
    SvaPisanja boolean NOT NULL DEFAULT false,
    PristupPise boolean NOT NULL DEFAULT false
);
ALTER TABLE ModuliTablice ADD CONSTRAINT modulitablice_pkey PRIMARY KEY (tablica, modul);
