-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoDatotekeUvoza (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    OznakaDokumenta citext,
    OznakaDatotekeUvoza citext,
    InsertTime timestamp without time zone DEFAULT now()
);
ALTER TABLE FinancijskoDatotekeUvoza ADD CONSTRAINT financijskodatotekeuvoza_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoDatotekeUvoza ADD CONSTRAINT financijskodatotekeuvoza_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id) ON DELETE CASCADE;
CREATE INDEX financijskodatotekeuvoza_datoteka ON public.financijskodatotekeuvoza USING btree (radnaorganizacijaid, oznakadokumenta, oznakadatotekeuvoza);
