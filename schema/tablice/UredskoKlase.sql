-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE UredskoKlase (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Oznaka citext,
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE UredskoKlase ADD CONSTRAINT uredskoklase_pkey PRIMARY KEY (id);
ALTER TABLE UredskoKlase ADD CONSTRAINT uredskoklase_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE UredskoKlase ADD CONSTRAINT uredskoklase_naziv_check CHECK ((length((naziv)::text) <= 50));
ALTER TABLE UredskoKlase ADD CONSTRAINT uredskoklase_oznaka_check CHECK ((length((oznaka)::text) <= 50));
CREATE TRIGGER uredskoklase_revizija BEFORE INSERT OR UPDATE ON public.uredskoklase FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
