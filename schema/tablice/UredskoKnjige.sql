-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE UredskoKnjige (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    KlasaPrefiks citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE UredskoKnjige ADD CONSTRAINT uredskoknjige_pkey PRIMARY KEY (id);
ALTER TABLE UredskoKnjige ADD CONSTRAINT uredskoknjige_klasaprefiks_check CHECK ((length((klasaprefiks)::text) <= 50));
ALTER TABLE UredskoKnjige ADD CONSTRAINT uredskoknjige_naziv_check CHECK ((length((naziv)::text) <= 50));
CREATE TRIGGER uredskoknjige_revizija BEFORE INSERT OR UPDATE ON public.uredskoknjige FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
