-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeObrtnici (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Datum timestamp without time zone,
    FakturiranjeZaglavljeID uuid,
    ObrtniciZaglavljeID uuid
);
ALTER TABLE FakturiranjeObrtnici ADD CONSTRAINT fakturiranjeobrtnici_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeObrtnici ADD CONSTRAINT fakturiranjeobrtnici_fakturiranjezaglavljeid_fkey FOREIGN KEY (fakturiranjezaglavljeid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeObrtnici ADD CONSTRAINT fakturiranjeobrtnici_obrtnicizaglavljeid_fkey FOREIGN KEY (obrtnicizaglavljeid) REFERENCES obrtnicizaglavlja(id) ON DELETE CASCADE;
CREATE INDEX fakturiranjeobrtnici_temeljnica ON public.fakturiranjeobrtnici USING btree (obrtnicizaglavljeid);
CREATE UNIQUE INDEX fakturiranjeobrtnici_zaglavlje ON public.fakturiranjeobrtnici USING btree (fakturiranjezaglavljeid);
