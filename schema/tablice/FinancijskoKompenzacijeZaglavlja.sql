-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoKompenzacijeZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Broj integer,
    Datum timestamp without time zone,
    PoslovniPartnerID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    Opis citext,
    Proknjizeno kwbit NOT NULL DEFAULT 0,
    TemeljnicaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FinancijskoKompenzacijeZaglavlja ADD CONSTRAINT financijskokompenzacijezaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoKompenzacijeZaglavlja ADD CONSTRAINT financijskokompenzacijezaglavlja_poslovnipartnerid_fkey FOREIGN KEY (poslovnipartnerid) REFERENCES poslovnipartneri(id);
ALTER TABLE FinancijskoKompenzacijeZaglavlja ADD CONSTRAINT financijskokompenzacijezaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
CREATE INDEX financijskokompenzacijezaglavlja_broj ON public.financijskokompenzacijezaglavlja USING btree (radnaorganizacijaid, datum, broj);
CREATE TRIGGER financijskokompenzacijezaglavlja_revizija BEFORE INSERT OR UPDATE ON public.financijskokompenzacijezaglavlja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
