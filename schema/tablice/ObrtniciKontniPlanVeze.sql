-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciKontniPlanVeze (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    KontoID uuid NOT NULL,
    KnjigaID uuid,
    KPIID uuid,
    PomocneEvidencijeID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE ObrtniciKontniPlanVeze ADD CONSTRAINT obrtnicikontniplanveze_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciKontniPlanVeze ADD CONSTRAINT obrtnicikontniplanveze_kontoid_key UNIQUE (kontoid);
ALTER TABLE ObrtniciKontniPlanVeze ADD CONSTRAINT obrtnicikontniplanveze_knjigaid_fkey FOREIGN KEY (knjigaid) REFERENCES porezneknjige(id);
ALTER TABLE ObrtniciKontniPlanVeze ADD CONSTRAINT obrtnicikontniplanveze_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES obrtnicikontniplan(id) ON DELETE CASCADE;
ALTER TABLE ObrtniciKontniPlanVeze ADD CONSTRAINT obrtnicikontniplanveze_kpiid_fkey FOREIGN KEY (kpiid) REFERENCES porezneknjige(id);
ALTER TABLE ObrtniciKontniPlanVeze ADD CONSTRAINT obrtnicikontniplanveze_pomocneevidencijeid_fkey FOREIGN KEY (pomocneevidencijeid) REFERENCES porezneknjige(id);
ALTER TABLE ObrtniciKontniPlanVeze ADD CONSTRAINT obrtnicikontniplanveze_knjiga CHECK (((knjigaid IS NOT NULL) OR (kpiid IS NOT NULL) OR (pomocneevidencijeid IS NOT NULL)));
CREATE TRIGGER obrtnicikontniplanveze_revizija BEFORE INSERT OR UPDATE ON public.obrtnicikontniplanveze FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
