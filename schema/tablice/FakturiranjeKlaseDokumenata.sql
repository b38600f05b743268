-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeKlaseDokumenata (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Skladisno kwbit,
    Nabava kwbit,
    Prodaja kwbit,
    Proizvodnja kwbit
);
ALTER TABLE FakturiranjeKlaseDokumenata ADD CONSTRAINT fakturiranjeklasedokumenata_pkey PRIMARY KEY (id);
