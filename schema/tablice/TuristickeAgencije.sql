-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE TuristickeAgencije (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Aktivna kwbit,
    Adresa citext,
    Mjesto citext,
    DrzavaID uuid,
    PravnaOsoba kwbit,
    PorezniBroj citext,
    VatNumber citext,
    InsertTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE TuristickeAgencije ADD CONSTRAINT turistickeagencije_pkey PRIMARY KEY (id);
ALTER TABLE TuristickeAgencije ADD CONSTRAINT turistickeagencije_drzavaid_fkey FOREIGN KEY (drzavaid) REFERENCES drzave(id);
