-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoProjekti (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Oznaka citext,
    Naziv citext
);
ALTER TABLE FinancijskoProjekti ADD CONSTRAINT financijskoprojekti_pkey PRIMARY KEY (id);
CREATE TRIGGER financijskoprojekti_revizija BEFORE INSERT OR UPDATE ON public.financijskoprojekti FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
