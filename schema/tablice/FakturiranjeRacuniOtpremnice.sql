-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeRacuniOtpremnice (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RacunID uuid,
    OtpremnicaID uuid
);
ALTER TABLE FakturiranjeRacuniOtpremnice ADD CONSTRAINT fakturiranjeracuniotpremnice_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeRacuniOtpremnice ADD CONSTRAINT fakturiranjeracuniotpremnice_otpremnicaid_fkey FOREIGN KEY (otpremnicaid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeRacuniOtpremnice ADD CONSTRAINT fakturiranjeracuniotpremnice_racunid_fkey FOREIGN KEY (racunid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
CREATE INDEX fakturiranjeracuniotpremnice_otpremnica ON public.fakturiranjeracuniotpremnice USING btree (otpremnicaid);
CREATE INDEX fakturiranjeracuniotpremnice_otpremnicaid ON public.fakturiranjeracuniotpremnice USING btree (otpremnicaid);
CREATE TRIGGER fakturiranjeracuniotpremnice_izvedeni_brisanje AFTER DELETE ON public.fakturiranjeracuniotpremnice REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION trgizvedenidokumentizakljucanih();
CREATE TRIGGER fakturiranjeracuniotpremnice_izvedeni_izmjena AFTER UPDATE ON public.fakturiranjeracuniotpremnice REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION trgizvedenidokumentizakljucanih();
CREATE TRIGGER fakturiranjeracuniotpremnice_izvor_bez_izvedenog AFTER DELETE ON public.fakturiranjeracuniotpremnice REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION trgizvorbezizvedenog();
