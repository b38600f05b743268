-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE MjestaTroskaStavke (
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
ALTER TABLE MjestaTroskaStavke ADD CONSTRAINT mjestatroskastavke_pkey PRIMARY KEY (id);
ALTER TABLE MjestaTroskaStavke ADD CONSTRAINT mjestatroskastavke_financijskostavkaid_fkey FOREIGN KEY (financijskostavkaid) REFERENCES financijskostavke(id) ON DELETE SET NULL;
ALTER TABLE MjestaTroskaStavke ADD CONSTRAINT mjestatroskastavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES mjestatroska(id) ON DELETE CASCADE;
ALTER TABLE MjestaTroskaStavke ADD CONSTRAINT konacni_b7ffffdb655e CHECK ((NOT (ARRAY[iznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX mjestatroskastavke_zaglavlje ON public.mjestatroskastavke USING btree (zaglavljeid, rata);
CREATE TRIGGER mjestatroskastavke_revizija BEFORE INSERT OR UPDATE ON public.mjestatroskastavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
