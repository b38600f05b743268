-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSWelmoServiceNarudzbePreuzete (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    NarudzbaID citext NOT NULL,
    BrojStola citext,
    NazivTabliceStavke citext,
    Korisnik citext DEFAULT CURRENT_USER,
    InsertTime timestamp without time zone DEFAULT getdate()
);
ALTER TABLE POSWelmoServiceNarudzbePreuzete ADD CONSTRAINT poswelmoservicenarudzbepreuzete_pkey PRIMARY KEY (id);
CREATE UNIQUE INDEX poswelmoservicenarudzbepreuzete_narudzbaid ON public.poswelmoservicenarudzbepreuzete USING btree (narudzbaid);
