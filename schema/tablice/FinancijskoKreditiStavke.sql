-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoKreditiStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    Rata integer,
    Datum timestamp without time zone,
    datumvalute timestamp without time zone,
    Iznos numeric(19,4),
    Opis citext,
    financijskostavkaid uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FinancijskoKreditiStavke ADD CONSTRAINT financijskokreditistavke_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoKreditiStavke ADD CONSTRAINT financijskokreditistavke_financijskostavkaid_fkey FOREIGN KEY (financijskostavkaid) REFERENCES financijskostavke(id) ON DELETE SET NULL;
ALTER TABLE FinancijskoKreditiStavke ADD CONSTRAINT financijskokreditistavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES financijskokreditizaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FinancijskoKreditiStavke ADD CONSTRAINT konacni_b7ffffdb655e CHECK ((NOT (ARRAY[iznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX financijskokreditistavke_zaglavlje ON public.financijskokreditistavke USING btree (zaglavljeid, rata);
CREATE TRIGGER financijskokreditistavke_revizija BEFORE INSERT OR UPDATE ON public.financijskokreditistavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
