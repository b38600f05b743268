-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OrganizacijskeJedinice (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    RadnaOrganizacijaID uuid,
    UredskoOznaka citext,
    Telefon citext,
    Mobitel citext,
    KontaktOsoba citext,
    Adresa citext,
    PostaID uuid,
    Mjesto citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE OrganizacijskeJedinice ADD CONSTRAINT organizacijskejedinice_pkey PRIMARY KEY (id);
ALTER TABLE OrganizacijskeJedinice ADD CONSTRAINT organizacijskejedinice_postaid_fkey FOREIGN KEY (postaid) REFERENCES poste(id);
ALTER TABLE OrganizacijskeJedinice ADD CONSTRAINT organizacijskejedinice_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
CREATE INDEX organizacijskejedinice_ro ON public.organizacijskejedinice USING btree (radnaorganizacijaid);
CREATE TRIGGER organizacijskejedinice_revizija BEFORE INSERT OR UPDATE ON public.organizacijskejedinice FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
