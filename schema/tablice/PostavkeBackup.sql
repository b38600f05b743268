-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PostavkeBackup (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Mapa citext,
    Broj integer,
    Automatski kwbit,
    VolumeLabel citext,
    InsertTime timestamp without time zone,
    UpdateTime timestamp without time zone,
    InsertUser citext,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);
ALTER TABLE PostavkeBackup ADD CONSTRAINT postavkebackup_pkey PRIMARY KEY (id);
CREATE TRIGGER trgpostavkeadministratora BEFORE INSERT OR DELETE OR UPDATE ON public.postavkebackup FOR EACH ROW EXECUTE FUNCTION trgpostavkeadministratora();
