-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciPlanZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Godina citext,
    Proracun integer,
    Opis citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE ObrtniciPlanZaglavlja ADD CONSTRAINT obrtniciplanzaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciPlanZaglavlja ADD CONSTRAINT obrtniciplanzaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
CREATE INDEX obrtniciplanzaglavlja_ro ON public.obrtniciplanzaglavlja USING btree (radnaorganizacijaid, godina, proracun);
CREATE TRIGGER obrtniciplanzaglavlja_revizija BEFORE INSERT OR UPDATE ON public.obrtniciplanzaglavlja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
