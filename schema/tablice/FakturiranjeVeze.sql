-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeVeze (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RacunID uuid,
    NaTemeljuID uuid
);
ALTER TABLE FakturiranjeVeze ADD CONSTRAINT fakturiranjeveze_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeVeze ADD CONSTRAINT fakturiranjeveze_natemeljuid_fkey FOREIGN KEY (natemeljuid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeVeze ADD CONSTRAINT fakturiranjeveze_racunid_fkey FOREIGN KEY (racunid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
CREATE INDEX fakturiranjeveze_natemelju ON public.fakturiranjeveze USING btree (natemeljuid);
CREATE INDEX fakturiranjeveze_natemeljuid ON public.fakturiranjeveze USING btree (natemeljuid);
CREATE TRIGGER fakturiranjeveze_izvedeni_brisanje AFTER DELETE ON public.fakturiranjeveze REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION trgizvedenidokumentizakljucanih();
CREATE TRIGGER fakturiranjeveze_izvedeni_izmjena AFTER UPDATE ON public.fakturiranjeveze REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION trgizvedenidokumentizakljucanih();
CREATE TRIGGER fakturiranjeveze_izvor_bez_izvedenog AFTER DELETE ON public.fakturiranjeveze REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION trgizvorbezizvedenog();
