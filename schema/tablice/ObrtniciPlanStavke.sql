-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciPlanStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    KontoID uuid,
    Iznos numeric(19,4) NOT NULL DEFAULT 0,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE ObrtniciPlanStavke ADD CONSTRAINT obrtniciplanstavke_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciPlanStavke ADD CONSTRAINT obrtniciplanstavke_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES obrtnicikontniplan(id);
ALTER TABLE ObrtniciPlanStavke ADD CONSTRAINT obrtniciplanstavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES obrtniciplanzaglavlja(id) ON DELETE CASCADE;
ALTER TABLE ObrtniciPlanStavke ADD CONSTRAINT konacni_b7ffffdb655e CHECK ((NOT (ARRAY[iznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX obrtniciplanstavke_zaglavlje ON public.obrtniciplanstavke USING btree (zaglavljeid, kontoid);
CREATE TRIGGER obrtniciplanstavke_revizija BEFORE INSERT OR UPDATE ON public.obrtniciplanstavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
