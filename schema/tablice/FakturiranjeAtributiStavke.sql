-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeAtributiStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    Vrijednost citext,
    InitKolicinaNabava integer,
    InitKolicinaProdaja integer,
    InsertTime timestamp without time zone DEFAULT now(),
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeAtributiStavke ADD CONSTRAINT fakturiranjeatributistavke_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeAtributiStavke ADD CONSTRAINT fakturiranjeatributistavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES fakturiranjeatributi(id) ON DELETE CASCADE;
