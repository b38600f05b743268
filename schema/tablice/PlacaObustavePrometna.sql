-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaObustavePrometna (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    DjelatnikObustaveID uuid,
    Iznos numeric(19,4),
    DatumKorekcije timestamp without time zone,
    IznosKorekcije numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaObustavePrometna ADD CONSTRAINT placaobustaveprometna_pkey PRIMARY KEY (id);
ALTER TABLE PlacaObustavePrometna ADD CONSTRAINT placaobustaveprometna_djelatnikobustaveid_fkey FOREIGN KEY (djelatnikobustaveid) REFERENCES placadjelatnikobustave(id) ON DELETE CASCADE;
ALTER TABLE PlacaObustavePrometna ADD CONSTRAINT placaobustaveprometna_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES placazaglavlja(id) ON DELETE CASCADE;
ALTER TABLE PlacaObustavePrometna ADD CONSTRAINT konacni_2a9c3352403d CHECK ((NOT (ARRAY[iznos, iznoskorekcije] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX placaobustaveprometna_obustava ON public.placaobustaveprometna USING btree (djelatnikobustaveid);
CREATE INDEX placaobustaveprometna_zaglavlje ON public.placaobustaveprometna USING btree (zaglavljeid);
CREATE TRIGGER placaobustaveprometna_predan_brisanje AFTER DELETE ON public.placaobustaveprometna REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
CREATE TRIGGER placaobustaveprometna_predan_izmjena AFTER UPDATE ON public.placaobustaveprometna REFERENCING OLD TABLE AS stara NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
CREATE TRIGGER placaobustaveprometna_predan_unos AFTER INSERT ON public.placaobustaveprometna REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
