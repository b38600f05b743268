-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE UredskoPristupiInformacijama (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Razina integer,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE UredskoPristupiInformacijama ADD CONSTRAINT uredskopristupiinformacijama_pkey PRIMARY KEY (id);
ALTER TABLE UredskoPristupiInformacijama ADD CONSTRAINT uredskopristupiinformacijama_naziv_check CHECK ((length((naziv)::text) <= 50));
CREATE TRIGGER uredskopristupiinformacijama_revizija BEFORE INSERT OR UPDATE ON public.uredskopristupiinformacijama FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
