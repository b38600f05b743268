-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeNabavnaCijena (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RobaID uuid,
    FakturiranjeIzlazID uuid,
    FakturiranjeUlazID uuid,
    NabavnaCijena numeric(19,6),
    Kolicina numeric(19,4)
);
ALTER TABLE FakturiranjeNabavnaCijena ADD CONSTRAINT fakturiranjenabavnacijena_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeNabavnaCijena ADD CONSTRAINT konacni_4a6baf1c1e7e CHECK ((NOT (ARRAY[nabavnacijena, kolicina] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjenabavnacijena_izlaz ON public.fakturiranjenabavnacijena USING btree (fakturiranjeizlazid);
CREATE INDEX fakturiranjenabavnacijena_ulaz ON public.fakturiranjenabavnacijena USING btree (fakturiranjeulazid);
CREATE TRIGGER postoji_robaid_izmjena AFTER UPDATE OF robaid ON public.fakturiranjenabavnacijena FOR EACH ROW WHEN (((new.robaid IS NOT NULL) AND (new.robaid IS DISTINCT FROM old.robaid))) EXECUTE FUNCTION provjeripostojanjezapisa('robaid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER postoji_robaid_upis AFTER INSERT ON public.fakturiranjenabavnacijena REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('robaid', 'fakturiranjeroba', 'Artikl');
