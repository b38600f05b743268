-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PutniNaloziVozila (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Naziv citext,
    OsobnoVozilo kwbit DEFAULT 0,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PutniNaloziVozila ADD CONSTRAINT putninalozivozila_pkey PRIMARY KEY (id);
ALTER TABLE PutniNaloziVozila ADD CONSTRAINT putninalozivozila_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE PutniNaloziVozila ADD CONSTRAINT putninalozivozila_naziv_check CHECK ((length((naziv)::text) <= 50));
CREATE TRIGGER putninalozivozila_revizija BEFORE INSERT OR UPDATE ON public.putninalozivozila FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
