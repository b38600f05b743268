-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeZaglavljaVrstePosla (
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
ALTER TABLE FakturiranjeZaglavljaVrstePosla ADD CONSTRAINT fakturiranjezaglavljavrsteposla_pkey PRIMARY KEY (id);
CREATE INDEX fakturiranjezaglavljavrsteposla_zaglavljeid ON public.fakturiranjezaglavljavrsteposla USING btree (zaglavljeid);
