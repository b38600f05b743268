-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoPlanStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    KontoID uuid,
    Iznos numeric(19,4) NOT NULL DEFAULT 0,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Opis citext,
    MjestoTroskaID uuid,
    Dugovni numeric(19,4) NOT NULL DEFAULT 0,
    Potrazni numeric(19,4) NOT NULL DEFAULT 0
);
ALTER TABLE FinancijskoPlanStavke ADD CONSTRAINT financijskoplanstavke_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoPlanStavke ADD CONSTRAINT financijskoplanstavke_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES kontniplan(id);
ALTER TABLE FinancijskoPlanStavke ADD CONSTRAINT financijskoplanstavke_mjestotroskaid_fkey FOREIGN KEY (mjestotroskaid) REFERENCES mjestatroska(id);
ALTER TABLE FinancijskoPlanStavke ADD CONSTRAINT financijskoplanstavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES financijskoplanzaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FinancijskoPlanStavke ADD CONSTRAINT konacni_93811048c71f CHECK ((NOT (ARRAY[iznos, dugovni, potrazni] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX financijskoplanstavke_zaglavlje ON public.financijskoplanstavke USING btree (zaglavljeid, kontoid);
CREATE TRIGGER financijskoplanstavke_revizija BEFORE INSERT OR UPDATE ON public.financijskoplanstavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
