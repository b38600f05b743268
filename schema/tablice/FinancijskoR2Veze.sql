-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoR2Veze (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Stavka1ID uuid,
    Stavka2ID uuid,
    ZaglavljeID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FinancijskoR2Veze ADD CONSTRAINT financijskor2veze_pkey PRIMARY KEY (id);
CREATE INDEX financijskor2veze_stavka1 ON public.financijskor2veze USING btree (stavka1id);
CREATE INDEX financijskor2veze_stavka2 ON public.financijskor2veze USING btree (stavka2id);
CREATE INDEX financijskor2veze_zaglavlje ON public.financijskor2veze USING btree (zaglavljeid);
CREATE TRIGGER financijskor2veze_revizija BEFORE INSERT OR UPDATE ON public.financijskor2veze FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
