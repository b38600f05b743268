-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE Odjeli (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    OrganizacijskaJedinicaID uuid,
    UredskoOznaka citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE Odjeli ADD CONSTRAINT odjeli_pkey PRIMARY KEY (id);
ALTER TABLE Odjeli ADD CONSTRAINT odjeli_organizacijskajedinicaid_fkey FOREIGN KEY (organizacijskajedinicaid) REFERENCES organizacijskejedinice(id);
CREATE TRIGGER odjeli_revizija BEFORE INSERT OR UPDATE ON public.odjeli FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
