-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaIdentifikatorObrazacIp (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Sifra citext,
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaIdentifikatorObrazacIp ADD CONSTRAINT placaidentifikatorobrazacip_pkey PRIMARY KEY (id);
CREATE TRIGGER placaidentifikatorobrazacip_revizija BEFORE INSERT OR UPDATE ON public.placaidentifikatorobrazacip FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
