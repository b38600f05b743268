-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PutniNaloziStavkePredujmovi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL,
    IznosPredujma numeric(19,4) DEFAULT 0,
    IznosPredujmaValutaID uuid,
    IsplaceniPredujam numeric(19,4) DEFAULT 0,
    IsplaceniPredujamValutaID uuid,
    VraceniPredujam numeric(19,4) DEFAULT 0,
    VraceniPredujamValutaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PutniNaloziStavkePredujmovi ADD CONSTRAINT putninalozistavkepredujmovi_pkey PRIMARY KEY (id);
ALTER TABLE PutniNaloziStavkePredujmovi ADD CONSTRAINT putninalozistavkepredujmovi_isplacenipredujamvalutaid_fkey FOREIGN KEY (isplacenipredujamvalutaid) REFERENCES fakturiranjevalute(id);
ALTER TABLE PutniNaloziStavkePredujmovi ADD CONSTRAINT putninalozistavkepredujmovi_iznospredujmavalutaid_fkey FOREIGN KEY (iznospredujmavalutaid) REFERENCES fakturiranjevalute(id);
ALTER TABLE PutniNaloziStavkePredujmovi ADD CONSTRAINT putninalozistavkepredujmovi_vracenipredujamvalutaid_fkey FOREIGN KEY (vracenipredujamvalutaid) REFERENCES fakturiranjevalute(id);
ALTER TABLE PutniNaloziStavkePredujmovi ADD CONSTRAINT putninalozistavkepredujmovi_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES putninalozizaglavlja(id);
ALTER TABLE PutniNaloziStavkePredujmovi ADD CONSTRAINT konacni_645434476f0d CHECK ((NOT (ARRAY[iznospredujma, isplacenipredujam, vracenipredujam] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX putninalozistavkepredujmovi_zaglavlje ON public.putninalozistavkepredujmovi USING btree (zaglavljeid);
CREATE TRIGGER putninalozistavkepredujmovi_revizija BEFORE INSERT OR UPDATE ON public.putninalozistavkepredujmovi FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
