-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OsnovnaNosiociTroska (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL,
    Naziv citext NOT NULL,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE OsnovnaNosiociTroska ADD CONSTRAINT osnovnanosiocitroska_pkey PRIMARY KEY (id);
ALTER TABLE OsnovnaNosiociTroska ADD CONSTRAINT osnovnanosiocitroska_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
CREATE UNIQUE INDEX osnovnanosiocitroska_naziv ON public.osnovnanosiocitroska USING btree (radnaorganizacijaid, naziv);
CREATE TRIGGER osnovnanosiocitroska_revizija BEFORE INSERT OR UPDATE ON public.osnovnanosiocitroska FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
