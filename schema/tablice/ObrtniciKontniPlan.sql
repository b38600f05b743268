-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciKontniPlan (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Konto citext,
    Naziv citext,
    kontostari citext,
    VrstaKontaID uuid,
    TipKontaID uuid,
    OpisKontaID uuid,
    KnjigaID uuid,
    pdvpozicija citext,
    pdvpozicija_v201307 citext,
    pdvpozicija_v201401 citext,
    aopoznakatromjesecna citext,
    AopOznakaGfiPodBil citext,
    aopoznakagfipodrdg citext,
    aopoznakagfipoddop citext,
    KontoDugovni kwbit,
    KontoPotrazni kwbit,
    KontoSaldo kwbit,
    NijeOsnovniKonto kwbit,
    ugovoridefdokumentfinancijskogzaduzenjaid uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    InitOpisKnjizenja citext,
    KPI kwbit,
    OpisKPIID uuid,
    TipKontaKPIID uuid,
    InitNulaPDVUKPI kwbit,
    PomocneEvidencije kwbit,
    AopOznakaPPPI citext,
    KontoDugovniObrazacPPPI kwbit,
    KontoPotrazniObrazacPPPI kwbit,
    KontoSaldoObrazacPPPI kwbit
);
ALTER TABLE ObrtniciKontniPlan ADD CONSTRAINT obrtnicikontniplan_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciKontniPlan ADD CONSTRAINT obrtnicikontniplan_knjigaid_fkey FOREIGN KEY (knjigaid) REFERENCES porezneknjige(id);
ALTER TABLE ObrtniciKontniPlan ADD CONSTRAINT obrtnicikontniplan_opiskontaid_fkey FOREIGN KEY (opiskontaid) REFERENCES opisikonta(id);
ALTER TABLE ObrtniciKontniPlan ADD CONSTRAINT obrtnicikontniplan_opiskpiid_fkey FOREIGN KEY (opiskpiid) REFERENCES obrtnicikpiopisi(id);
ALTER TABLE ObrtniciKontniPlan ADD CONSTRAINT obrtnicikontniplan_tipkontaid_fkey FOREIGN KEY (tipkontaid) REFERENCES tipovikonta(id);
ALTER TABLE ObrtniciKontniPlan ADD CONSTRAINT obrtnicikontniplan_tipkontakpiid_fkey FOREIGN KEY (tipkontakpiid) REFERENCES tipovikonta(id);
ALTER TABLE ObrtniciKontniPlan ADD CONSTRAINT obrtnicikontniplan_vrstakontaid_fkey FOREIGN KEY (vrstakontaid) REFERENCES vrstekonta(id);
CREATE INDEX obrtnicikontniplan_konto ON public.obrtnicikontniplan USING btree (konto);
CREATE TRIGGER obrtnicikontniplan_revizija BEFORE INSERT OR UPDATE ON public.obrtnicikontniplan FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
