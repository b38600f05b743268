-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoPredlozakStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RedniBroj integer,
    KontoID uuid,
    Dugovni numeric(19,6) NOT NULL DEFAULT 0,
    Potrazni numeric(19,6) NOT NULL DEFAULT 0,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FinancijskoPredlozakStavke ADD CONSTRAINT financijskopredlozakstavke_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoPredlozakStavke ADD CONSTRAINT financijskopredlozakstavke_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES kontniplan(id);
ALTER TABLE FinancijskoPredlozakStavke ADD CONSTRAINT financijskopredlozakstavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES financijskopredlozakzaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FinancijskoPredlozakStavke ADD CONSTRAINT konacni_a00c9643b979 CHECK ((NOT (ARRAY[dugovni, potrazni] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX financijskopredlozakstavke_zaglavlje ON public.financijskopredlozakstavke USING btree (zaglavljeid, rednibroj);
CREATE TRIGGER financijskopredlozakstavke_prije BEFORE INSERT OR UPDATE ON public.financijskopredlozakstavke FOR EACH ROW EXECUTE FUNCTION financijskopredlozakstavke_prije();
CREATE TRIGGER financijskopredlozakstavke_revizija BEFORE INSERT OR UPDATE ON public.financijskopredlozakstavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
