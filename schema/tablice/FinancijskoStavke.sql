-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoStavke (
    ID uuid NOT NULL DEFAULT noviuzlazniid(),
    ZaglavljeID uuid,
    Opis citext,
    PoslovniPartnerID uuid,
    DugovniOtvoren numeric(19,4),
    PotrazniOtvoren numeric(19,4),
    UpdateTime timestamp without time zone,
    KontoID uuid,
    Dugovni numeric(19,4),
    Potrazni numeric(19,4),
    RedniBroj integer,
    ProjektID uuid,
    MjestoTroskaID uuid,
    VeznaOznaka citext,
    InsertServer citext,
    UpdateServer citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateUser citext
);
ALTER TABLE FinancijskoStavke ADD CONSTRAINT financijskostavke_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoStavke ADD CONSTRAINT financijskostavke_konto_fk FOREIGN KEY (kontoid) REFERENCES kontniplan(id) NOT VALID;
ALTER TABLE FinancijskoStavke ADD CONSTRAINT financijskostavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES financijskozaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FinancijskoStavke ADD CONSTRAINT financijskostavke_otvoreno_u_iznosu CHECK ((((dugovniotvoren >= LEAST((0)::numeric, COALESCE(dugovni, (0)::numeric))) AND (dugovniotvoren <= GREATEST((0)::numeric, COALESCE(dugovni, (0)::numeric)))) AND ((potrazniotvoren >= LEAST((0)::numeric, COALESCE(potrazni, (0)::numeric))) AND (potrazniotvoren <= GREATEST((0)::numeric, COALESCE(potrazni, (0)::numeric))))));
ALTER TABLE FinancijskoStavke ADD CONSTRAINT konacni_72c2580bd3cb CHECK ((NOT (ARRAY[dugovniotvoren, potrazniotvoren, dugovni, potrazni] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX financijskostavke_konto ON public.financijskostavke USING btree (kontoid, zaglavljeid);
CREATE INDEX financijskostavke_mjestotroska ON public.financijskostavke USING btree (mjestotroskaid) WHERE (mjestotroskaid IS NOT NULL);
CREATE INDEX financijskostavke_otvorene ON public.financijskostavke USING btree (kontoid, poslovnipartnerid) WHERE ((dugovniotvoren <> (0)::numeric) OR (potrazniotvoren <> (0)::numeric));
CREATE INDEX financijskostavke_partnerkonto ON public.financijskostavke USING btree (poslovnipartnerid, kontoid);
CREATE INDEX financijskostavke_veznaoznaka ON public.financijskostavke USING hash (veznaoznaka) WHERE (veznaoznaka IS NOT NULL);
CREATE INDEX financijskostavke_zaglavlje ON public.financijskostavke USING btree (zaglavljeid, rednibroj);
CREATE TRIGGER financijskostavke_a_konta_unosa AFTER INSERT ON public.financijskostavke REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION financijskostavke_konta_unosa();
CREATE TRIGGER financijskostavke_a_zakljucane_unos AFTER INSERT ON public.financijskostavke REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION financijskostavke_zakljucane_unos();
CREATE TRIGGER financijskostavke_na_kompenzaciji AFTER DELETE ON public.financijskostavke REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION financijskostavke_na_kompenzaciji();
CREATE TRIGGER financijskostavke_nakon_brisanja AFTER DELETE ON public.financijskostavke REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION financijskostavke_nakon_brisanja();
CREATE TRIGGER financijskostavke_nakon_izmjene AFTER UPDATE ON public.financijskostavke REFERENCING OLD TABLE AS stare NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION financijskostavke_nakon_izmjene();
CREATE TRIGGER financijskostavke_nakon_unosa AFTER INSERT ON public.financijskostavke REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION financijskostavke_nakon_unosa();
CREATE TRIGGER financijskostavke_pravila BEFORE DELETE OR UPDATE ON public.financijskostavke FOR EACH ROW EXECUTE FUNCTION financijskostavke_pravila();
CREATE TRIGGER financijskostavke_pravila_unosa BEFORE INSERT ON public.financijskostavke FOR EACH ROW WHEN (((new.dugovniotvoren IS NULL) AND (new.potrazniotvoren IS NULL))) EXECUTE FUNCTION financijskostavke_pravila();
CREATE TRIGGER financijskostavke_predanorazdoblje BEFORE DELETE OR UPDATE OF zaglavljeid ON public.financijskostavke FOR EACH ROW EXECUTE FUNCTION financijskostavke_predanorazdoblje();
CREATE TRIGGER financijskostavke_razdoblje_brisanje AFTER DELETE ON public.financijskostavke REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION financijskostavke_razdoblje_skup();
CREATE TRIGGER financijskostavke_razdoblje_izmjena BEFORE UPDATE ON public.financijskostavke FOR EACH ROW WHEN (((new.zaglavljeid IS DISTINCT FROM old.zaglavljeid) OR (new.kontoid IS DISTINCT FROM old.kontoid) OR (new.dugovni IS DISTINCT FROM old.dugovni) OR (new.potrazni IS DISTINCT FROM old.potrazni) OR (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid) OR (new.mjestotroskaid IS DISTINCT FROM old.mjestotroskaid) OR (new.projektid IS DISTINCT FROM old.projektid) OR (new.veznaoznaka IS DISTINCT FROM old.veznaoznaka) OR (new.opis IS DISTINCT FROM old.opis))) EXECUTE FUNCTION financijskostavke_razdoblje_izmjena();
CREATE TRIGGER financijskostavke_razdoblje_unos AFTER INSERT ON public.financijskostavke REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION financijskostavke_razdoblje_skup();
CREATE TRIGGER financijskostavke_revizija BEFORE UPDATE ON public.financijskostavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER financijskostavke_revizija_unosa BEFORE INSERT ON public.financijskostavke FOR EACH ROW WHEN (((new.inserttime IS NULL) OR (new.updatetime IS NULL) OR ((new.insertuser)::text IS DISTINCT FROM (SESSION_USER)::text) OR ((new.updateuser)::text IS DISTINCT FROM (SESSION_USER)::text))) EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER financijskostavke_zakljucane BEFORE DELETE OR UPDATE ON public.financijskostavke FOR EACH ROW EXECUTE FUNCTION financijskostavke_zakljucane();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.financijskostavke FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.financijskostavke REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
