-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeVrstePoslaStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RedniBroj integer,
    Naziv citext,
    Opis citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeVrstePoslaStavke ADD CONSTRAINT fakturiranjevrsteposlastavke_pkey PRIMARY KEY (id);
CREATE INDEX fakturiranjevrsteposlastavke_zaglavljeid ON public.fakturiranjevrsteposlastavke USING btree (zaglavljeid, rednibroj);
