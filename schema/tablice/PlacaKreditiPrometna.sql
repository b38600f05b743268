-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaKreditiPrometna (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    KreditID uuid,
    IznosKredita numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaKreditiPrometna ADD CONSTRAINT placakreditiprometna_pkey PRIMARY KEY (id);
ALTER TABLE PlacaKreditiPrometna ADD CONSTRAINT placakreditiprometna_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES placazaglavlja(id) ON DELETE CASCADE;
ALTER TABLE PlacaKreditiPrometna ADD CONSTRAINT konacni_a76cffeeaf15 CHECK ((NOT (ARRAY[iznoskredita] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX placakreditiprometna_zaglavlje ON public.placakreditiprometna USING btree (zaglavljeid);
CREATE TRIGGER placakreditiprometna_predan_brisanje AFTER DELETE ON public.placakreditiprometna REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
CREATE TRIGGER placakreditiprometna_predan_izmjena AFTER UPDATE ON public.placakreditiprometna REFERENCING OLD TABLE AS stara NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
CREATE TRIGGER placakreditiprometna_predan_unos AFTER INSERT ON public.placakreditiprometna REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
