-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSPrinteriA4 (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka integer,
    Naziv citext,
    NazivPrintera citext,
    MarginaLijevo integer,
    MarginaDesno integer,
    MarginaGore integer,
    MarginaDolje integer,
    PonistiFooter kwbit,
    NeVracajPostavkePrintera kwbit
);
ALTER TABLE POSPrinteriA4 ADD CONSTRAINT posprinteria4_pkey PRIMARY KEY (id);
