-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ProizvodnjaZapisniciIzdatniceVeze (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZapisnikID uuid,
    IzdatnicaID uuid
);
ALTER TABLE ProizvodnjaZapisniciIzdatniceVeze ADD CONSTRAINT proizvodnjazapisniciizdatniceveze_pkey PRIMARY KEY (id);
ALTER TABLE ProizvodnjaZapisniciIzdatniceVeze ADD CONSTRAINT proizvodnjazapisniciizdatniceveze_izdatnicaid_fkey FOREIGN KEY (izdatnicaid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE ProizvodnjaZapisniciIzdatniceVeze ADD CONSTRAINT proizvodnjazapisniciizdatniceveze_zapisnikid_fkey FOREIGN KEY (zapisnikid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
CREATE INDEX proizvodnjazapisniciizdatniceveze_zapisnik ON public.proizvodnjazapisniciizdatniceveze USING btree (zapisnikid);
CREATE TRIGGER proizvodnjazapisniciizdatniceveze_izvedeni_brisanje AFTER DELETE ON public.proizvodnjazapisniciizdatniceveze REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION trgizvedenidokumentizakljucanih();
CREATE TRIGGER proizvodnjazapisniciizdatniceveze_izvedeni_izmjena AFTER UPDATE ON public.proizvodnjazapisniciizdatniceveze REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION trgizvedenidokumentizakljucanih();
CREATE TRIGGER proizvodnjazapisniciizdatniceveze_izvor_bez_izvedenog AFTER DELETE ON public.proizvodnjazapisniciizdatniceveze REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION trgizvorbezizvedenog();
