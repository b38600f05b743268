-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeUlazniDokumenti (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Oznaka citext,
    InsertTime timestamp without time zone DEFAULT clock_timestamp(),
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone DEFAULT clock_timestamp(),
    UpdateUser citext DEFAULT SESSION_USER
);
ALTER TABLE FakturiranjeUlazniDokumenti ADD CONSTRAINT fakturiranjeulaznidokumenti_pkey PRIMARY KEY (id);
CREATE UNIQUE INDEX fakturiranjeulaznidokumenti_naziv ON public.fakturiranjeulaznidokumenti USING btree (naziv);
