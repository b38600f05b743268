-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoZavrsniFinancijskiIzvjestaj (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Sadrzaj citext,
    InsertServer citext DEFAULT (inet_server_addr())::text,
    UpdateServer citext DEFAULT (inet_server_addr())::text,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FinancijskoZavrsniFinancijskiIzvjestaj ADD CONSTRAINT financijskozavrsnifinancijskiizvjestaj_pkey PRIMARY KEY (id);
CREATE INDEX financijskozavrsnifinancijskiizvjestaj_naziv ON public.financijskozavrsnifinancijskiizvjestaj USING btree (naziv);
CREATE TRIGGER financijskozavrsnifinancijskiizvjestaj_revizija BEFORE INSERT OR UPDATE ON public.financijskozavrsnifinancijskiizvjestaj FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
