-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoPlanZaglavlja (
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
ALTER TABLE FinancijskoPlanZaglavlja ADD CONSTRAINT financijskoplanzaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoPlanZaglavlja ADD CONSTRAINT financijskoplanzaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
CREATE UNIQUE INDEX financijskoplanzaglavlja_broj ON public.financijskoplanzaglavlja USING btree (radnaorganizacijaid, godina, proracun);
CREATE TRIGGER financijskoplanzaglavlja_revizija BEFORE INSERT OR UPDATE ON public.financijskoplanzaglavlja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
