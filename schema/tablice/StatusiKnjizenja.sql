-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE StatusiKnjizenja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext
);
ALTER TABLE StatusiKnjizenja ADD CONSTRAINT statusiknjizenja_pkey PRIMARY KEY (id);
CREATE TRIGGER trgstatusiknjizenjazakljucaniznakovi BEFORE DELETE OR UPDATE OF oznaka ON public.statusiknjizenja FOR EACH ROW EXECUTE FUNCTION trgstatusiknjizenjazakljucaniznakovi();
