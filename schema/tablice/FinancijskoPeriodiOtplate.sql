-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoPeriodiOtplate (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    BrojMjeseciPerioda integer,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FinancijskoPeriodiOtplate ADD CONSTRAINT financijskoperiodiotplate_pkey PRIMARY KEY (id);
CREATE TRIGGER financijskoperiodiotplate_revizija BEFORE INSERT OR UPDATE ON public.financijskoperiodiotplate FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
