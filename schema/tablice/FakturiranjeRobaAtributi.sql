-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeRobaAtributi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RobaID uuid,
    Oznaka citext,
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeRobaAtributi ADD CONSTRAINT fakturiranjerobaatributi_pkey PRIMARY KEY (id);
CREATE TRIGGER postoji_robaid_izmjena AFTER UPDATE OF robaid ON public.fakturiranjerobaatributi FOR EACH ROW WHEN (((new.robaid IS NOT NULL) AND (new.robaid IS DISTINCT FROM old.robaid))) EXECUTE FUNCTION provjeripostojanjezapisa('robaid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER postoji_robaid_upis AFTER INSERT ON public.fakturiranjerobaatributi REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('robaid', 'fakturiranjeroba', 'Artikl');
