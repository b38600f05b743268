-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE UredskoHitnosti (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE UredskoHitnosti ADD CONSTRAINT uredskohitnosti_pkey PRIMARY KEY (id);
ALTER TABLE UredskoHitnosti ADD CONSTRAINT uredskohitnosti_naziv_check CHECK ((length((naziv)::text) <= 50));
CREATE TRIGGER uredskohitnosti_revizija BEFORE INSERT OR UPDATE ON public.uredskohitnosti FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
