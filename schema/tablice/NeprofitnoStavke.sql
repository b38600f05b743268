-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NeprofitnoStavke (
    ID uuid NOT NULL DEFAULT noviuzlazniid(),
    ZaglavljeID uuid,
    Opis citext,
    PoslovniPartnerID uuid,
    DugovniOtvoren numeric(19,4),
    PotrazniOtvoren numeric(19,4),
    UpdateTime timestamp without time zone,
    RedniBroj integer,
    KontoID uuid,
    ProjektID uuid,
    MjestoTroskaID uuid,
    VeznaOznaka citext,
    Dugovni numeric(19,4),
    Potrazni numeric(19,4),
    InsertServer citext,
    UpdateServer citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateUser citext,
    FondID uuid
);
ALTER TABLE NeprofitnoStavke ADD CONSTRAINT neprofitnostavke_pkey PRIMARY KEY (id);
ALTER TABLE NeprofitnoStavke ADD CONSTRAINT neprofitnostavke_fondid_fkey FOREIGN KEY (fondid) REFERENCES neprofitnofondovi(id);
ALTER TABLE NeprofitnoStavke ADD CONSTRAINT neprofitnostavke_konto_fk FOREIGN KEY (kontoid) REFERENCES neprofitnokontniplan(id) NOT VALID;
ALTER TABLE NeprofitnoStavke ADD CONSTRAINT neprofitnostavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES neprofitnozaglavlja(id) ON DELETE CASCADE;
ALTER TABLE NeprofitnoStavke ADD CONSTRAINT konacni_72c2580bd3cb CHECK ((NOT (ARRAY[dugovniotvoren, potrazniotvoren, dugovni, potrazni] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE NeprofitnoStavke ADD CONSTRAINT neprofitnostavke_otvoreno_u_iznosu CHECK ((((dugovniotvoren >= LEAST((0)::numeric, COALESCE(dugovni, (0)::numeric))) AND (dugovniotvoren <= GREATEST((0)::numeric, COALESCE(dugovni, (0)::numeric)))) AND ((potrazniotvoren >= LEAST((0)::numeric, COALESCE(potrazni, (0)::numeric))) AND (potrazniotvoren <= GREATEST((0)::numeric, COALESCE(potrazni, (0)::numeric))))));
CREATE INDEX neprofitnostavke_konto ON public.neprofitnostavke USING btree (kontoid, zaglavljeid);
CREATE INDEX neprofitnostavke_mjestotroska ON public.neprofitnostavke USING btree (mjestotroskaid) WHERE (mjestotroskaid IS NOT NULL);
CREATE INDEX neprofitnostavke_otvorene ON public.neprofitnostavke USING btree (kontoid, poslovnipartnerid) WHERE ((dugovniotvoren <> (0)::numeric) OR (potrazniotvoren <> (0)::numeric));
CREATE INDEX neprofitnostavke_partnerkonto ON public.neprofitnostavke USING btree (poslovnipartnerid, kontoid);
CREATE INDEX neprofitnostavke_veznaoznaka ON public.neprofitnostavke USING hash (veznaoznaka) WHERE (veznaoznaka IS NOT NULL);
CREATE INDEX neprofitnostavke_zaglavlje ON public.neprofitnostavke USING btree (zaglavljeid, rednibroj);
CREATE TRIGGER neprofitnostavke_a_konta_unosa AFTER INSERT ON public.neprofitnostavke REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION neprofitnostavke_konta_unosa();
CREATE TRIGGER neprofitnostavke_nakon_brisanja AFTER DELETE ON public.neprofitnostavke REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION neprofitnostavke_nakon_brisanja();
CREATE TRIGGER neprofitnostavke_nakon_izmjene AFTER UPDATE ON public.neprofitnostavke REFERENCING OLD TABLE AS stare NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION neprofitnostavke_nakon_izmjene();
CREATE TRIGGER neprofitnostavke_nakon_unosa AFTER INSERT ON public.neprofitnostavke REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION neprofitnostavke_nakon_unosa();
CREATE TRIGGER neprofitnostavke_pravila BEFORE DELETE OR UPDATE ON public.neprofitnostavke FOR EACH ROW EXECUTE FUNCTION neprofitnostavke_pravila();
CREATE TRIGGER neprofitnostavke_pravila_unosa BEFORE INSERT ON public.neprofitnostavke FOR EACH ROW WHEN (((new.dugovniotvoren IS NULL) AND (new.potrazniotvoren IS NULL))) EXECUTE FUNCTION neprofitnostavke_pravila();
CREATE TRIGGER neprofitnostavke_predanorazdoblje BEFORE DELETE OR UPDATE OF zaglavljeid ON public.neprofitnostavke FOR EACH ROW EXECUTE FUNCTION neprofitnostavke_predanorazdoblje();
CREATE TRIGGER neprofitnostavke_razdoblje_brisanje AFTER DELETE ON public.neprofitnostavke REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION neprofitnostavke_razdoblje_skup();
CREATE TRIGGER neprofitnostavke_razdoblje_izmjena BEFORE UPDATE ON public.neprofitnostavke FOR EACH ROW WHEN (((new.zaglavljeid IS DISTINCT FROM old.zaglavljeid) OR (new.kontoid IS DISTINCT FROM old.kontoid) OR (new.dugovni IS DISTINCT FROM old.dugovni) OR (new.potrazni IS DISTINCT FROM old.potrazni) OR (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid) OR (new.mjestotroskaid IS DISTINCT FROM old.mjestotroskaid) OR (new.projektid IS DISTINCT FROM old.projektid) OR (new.veznaoznaka IS DISTINCT FROM old.veznaoznaka) OR (new.opis IS DISTINCT FROM old.opis))) EXECUTE FUNCTION neprofitnostavke_razdoblje_izmjena();
CREATE TRIGGER neprofitnostavke_razdoblje_unos AFTER INSERT ON public.neprofitnostavke REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION neprofitnostavke_razdoblje_skup();
CREATE TRIGGER neprofitnostavke_revizija BEFORE UPDATE ON public.neprofitnostavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER neprofitnostavke_revizija_unosa BEFORE INSERT ON public.neprofitnostavke FOR EACH ROW WHEN (((new.inserttime IS NULL) OR (new.updatetime IS NULL) OR ((new.insertuser)::text IS DISTINCT FROM (SESSION_USER)::text) OR ((new.updateuser)::text IS DISTINCT FROM (SESSION_USER)::text))) EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.neprofitnostavke FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.neprofitnostavke REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
