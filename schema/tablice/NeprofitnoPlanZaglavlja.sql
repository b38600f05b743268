-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NeprofitnoPlanZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Godina citext,
    Proracun integer,
    Opis citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Naziv citext,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone
);
ALTER TABLE NeprofitnoPlanZaglavlja ADD CONSTRAINT neprofitnoplanzaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE NeprofitnoPlanZaglavlja ADD CONSTRAINT neprofitnoplanzaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
CREATE UNIQUE INDEX neprofitnoplanzaglavlja_broj ON public.neprofitnoplanzaglavlja USING btree (radnaorganizacijaid, godina, proracun);
CREATE TRIGGER neprofitnoplanzaglavlja_revizija BEFORE INSERT OR UPDATE ON public.neprofitnoplanzaglavlja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
