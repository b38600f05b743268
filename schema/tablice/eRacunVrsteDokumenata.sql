-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE eRacunVrsteDokumenata (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Opis citext,
    Invoice kwbit,
    CreditNote kwbit
);
ALTER TABLE eRacunVrsteDokumenata ADD CONSTRAINT eracunvrstedokumenata_pkey PRIMARY KEY (id);
