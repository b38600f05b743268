-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OsnovnaNamjene (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE OsnovnaNamjene ADD CONSTRAINT osnovnanamjene_pkey PRIMARY KEY (id);
ALTER TABLE OsnovnaNamjene ADD CONSTRAINT osnovnanamjene_naziv_key UNIQUE (naziv);
CREATE TRIGGER osnovnanamjene_revizija BEFORE INSERT OR UPDATE ON public.osnovnanamjene FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
