-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE UredskoDosjei (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Oznaka citext,
    Naziv citext,
    PoslovniPartnerID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE UredskoDosjei ADD CONSTRAINT uredskodosjei_pkey PRIMARY KEY (id);
ALTER TABLE UredskoDosjei ADD CONSTRAINT uredskodosjei_poslovnipartnerid_fkey FOREIGN KEY (poslovnipartnerid) REFERENCES poslovnipartneri(id);
ALTER TABLE UredskoDosjei ADD CONSTRAINT uredskodosjei_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE UredskoDosjei ADD CONSTRAINT uredskodosjei_naziv_check CHECK ((length((naziv)::text) <= 50));
ALTER TABLE UredskoDosjei ADD CONSTRAINT uredskodosjei_oznaka_check CHECK ((length((oznaka)::text) <= 50));
CREATE TRIGGER uredskodosjei_revizija BEFORE INSERT OR UPDATE ON public.uredskodosjei FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
