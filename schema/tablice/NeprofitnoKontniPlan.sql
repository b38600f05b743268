-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NeprofitnoKontniPlan (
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
    AopOznakaGodisnja citext,
    AopOznakaTromjesecnaN citext,
    AopOznakaGodisnjaN citext,
    KontoDugovniN kwbit,
    KontoPotrazniN kwbit,
    KontoSaldoN kwbit,
    AopOznakaObrazacPRRASNPF citext,
    KontoDugovniObrazacPRRASNPF kwbit,
    KontoPotrazniObrazacPRRASNPF kwbit,
    KontoSaldoObrazacPRRASNPF kwbit,
    AopOznakaObrazacBILNPF citext,
    KontoDugovniObrazacBILNPF kwbit,
    KontoPotrazniObrazacBILNPF kwbit,
    KontoSaldoObrazacBILNPF kwbit,
    AopOznakaObrazacPrIzNpf citext,
    KontoDugovniObrazacPrIzNpf kwbit,
    KontoPotrazniObrazacPrIzNpf kwbit,
    KontoSaldoObrazacPrIzNpf kwbit,
    KnjigaPrihodaIRashoda kwbit,
    FinancijskoKontoID uuid
);
ALTER TABLE NeprofitnoKontniPlan ADD CONSTRAINT neprofitnokontniplan_pkey PRIMARY KEY (id);
ALTER TABLE NeprofitnoKontniPlan ADD CONSTRAINT neprofitnokontniplan_knjigaid_fkey FOREIGN KEY (knjigaid) REFERENCES porezneknjige(id);
ALTER TABLE NeprofitnoKontniPlan ADD CONSTRAINT neprofitnokontniplan_opiskontaid_fkey FOREIGN KEY (opiskontaid) REFERENCES opisikonta(id);
ALTER TABLE NeprofitnoKontniPlan ADD CONSTRAINT neprofitnokontniplan_tipkontaid_fkey FOREIGN KEY (tipkontaid) REFERENCES tipovikonta(id);
ALTER TABLE NeprofitnoKontniPlan ADD CONSTRAINT neprofitnokontniplan_vrstakontaid_fkey FOREIGN KEY (vrstakontaid) REFERENCES vrstekonta(id);
CREATE INDEX neprofitnokontniplan_konto ON public.neprofitnokontniplan USING btree (konto);
CREATE TRIGGER neprofitnokontniplan_revizija BEFORE INSERT OR UPDATE ON public.neprofitnokontniplan FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
