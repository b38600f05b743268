-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaIdentifikatoriObrazacId (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Identifikator citext,
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaIdentifikatoriObrazacId ADD CONSTRAINT placaidentifikatoriobrazacid_pkey PRIMARY KEY (id);
CREATE TRIGGER placaidentifikatoriobrazacid_revizija BEFORE INSERT OR UPDATE ON public.placaidentifikatoriobrazacid FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
