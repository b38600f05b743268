-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KontniPlan (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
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
    UpdateUser citext
);
ALTER TABLE KontniPlan ADD CONSTRAINT kontniplan_pkey PRIMARY KEY (id);
ALTER TABLE KontniPlan ADD CONSTRAINT kontniplan_knjigaid_fkey FOREIGN KEY (knjigaid) REFERENCES porezneknjige(id);
ALTER TABLE KontniPlan ADD CONSTRAINT kontniplan_opiskontaid_fkey FOREIGN KEY (opiskontaid) REFERENCES opisikonta(id);
ALTER TABLE KontniPlan ADD CONSTRAINT kontniplan_tipkontaid_fkey FOREIGN KEY (tipkontaid) REFERENCES tipovikonta(id);
ALTER TABLE KontniPlan ADD CONSTRAINT kontniplan_vrstakontaid_fkey FOREIGN KEY (vrstakontaid) REFERENCES vrstekonta(id);
CREATE UNIQUE INDEX kontniplan_konto_jedinstven ON public.kontniplan USING btree (konto);
CREATE TRIGGER kontniplan_revizija BEFORE INSERT OR UPDATE ON public.kontniplan FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
