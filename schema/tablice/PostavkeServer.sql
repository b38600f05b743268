-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PostavkeServer (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PostavkeServer ADD CONSTRAINT postavkeserver_pkey PRIMARY KEY (id);
CREATE TRIGGER trgpostavkeserverpodaciunosa AFTER INSERT OR DELETE OR UPDATE OR TRUNCATE ON public.postavkeserver FOR EACH STATEMENT EXECUTE FUNCTION uskladipodatkeunosaservera();
