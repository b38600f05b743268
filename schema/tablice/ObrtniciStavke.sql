-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciStavke (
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
    UpdateUser citext
);
ALTER TABLE ObrtniciStavke ADD CONSTRAINT obrtnicistavke_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciStavke ADD CONSTRAINT obrtnicistavke_konto_fk FOREIGN KEY (kontoid) REFERENCES obrtnicikontniplan(id) NOT VALID;
ALTER TABLE ObrtniciStavke ADD CONSTRAINT obrtnicistavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES obrtnicizaglavlja(id) ON DELETE CASCADE;
ALTER TABLE ObrtniciStavke ADD CONSTRAINT konacni_72c2580bd3cb CHECK ((NOT (ARRAY[dugovniotvoren, potrazniotvoren, dugovni, potrazni] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE ObrtniciStavke ADD CONSTRAINT obrtnicistavke_otvoreno_u_iznosu CHECK ((((dugovniotvoren >= LEAST((0)::numeric, COALESCE(dugovni, (0)::numeric))) AND (dugovniotvoren <= GREATEST((0)::numeric, COALESCE(dugovni, (0)::numeric)))) AND ((potrazniotvoren >= LEAST((0)::numeric, COALESCE(potrazni, (0)::numeric))) AND (potrazniotvoren <= GREATEST((0)::numeric, COALESCE(potrazni, (0)::numeric))))));
CREATE INDEX obrtnicistavke_konto ON public.obrtnicistavke USING btree (kontoid, zaglavljeid);
CREATE INDEX obrtnicistavke_mjestotroska ON public.obrtnicistavke USING btree (mjestotroskaid) WHERE (mjestotroskaid IS NOT NULL);
CREATE INDEX obrtnicistavke_otvorene ON public.obrtnicistavke USING btree (kontoid, poslovnipartnerid) WHERE ((dugovniotvoren <> (0)::numeric) OR (potrazniotvoren <> (0)::numeric));
CREATE INDEX obrtnicistavke_partnerkonto ON public.obrtnicistavke USING btree (poslovnipartnerid, kontoid);
CREATE INDEX obrtnicistavke_veznaoznaka ON public.obrtnicistavke USING hash (veznaoznaka) WHERE (veznaoznaka IS NOT NULL);
CREATE INDEX obrtnicistavke_zaglavlje ON public.obrtnicistavke USING btree (zaglavljeid, rednibroj);
CREATE TRIGGER obrtnicistavke_a_konta_unosa AFTER INSERT ON public.obrtnicistavke REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION obrtnicistavke_konta_unosa();
CREATE TRIGGER obrtnicistavke_nakon_brisanja AFTER DELETE ON public.obrtnicistavke REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION obrtnicistavke_nakon_brisanja();
CREATE TRIGGER obrtnicistavke_nakon_izmjene AFTER UPDATE ON public.obrtnicistavke REFERENCING OLD TABLE AS stare NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION obrtnicistavke_nakon_izmjene();
CREATE TRIGGER obrtnicistavke_nakon_unosa AFTER INSERT ON public.obrtnicistavke REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION obrtnicistavke_nakon_unosa();
CREATE TRIGGER obrtnicistavke_pravila BEFORE DELETE OR UPDATE ON public.obrtnicistavke FOR EACH ROW EXECUTE FUNCTION obrtnicistavke_pravila();
CREATE TRIGGER obrtnicistavke_pravila_unosa BEFORE INSERT ON public.obrtnicistavke FOR EACH ROW WHEN (((new.dugovniotvoren IS NULL) AND (new.potrazniotvoren IS NULL))) EXECUTE FUNCTION obrtnicistavke_pravila();
CREATE TRIGGER obrtnicistavke_predanorazdoblje BEFORE DELETE OR UPDATE OF zaglavljeid ON public.obrtnicistavke FOR EACH ROW EXECUTE FUNCTION obrtnicistavke_predanorazdoblje();
CREATE TRIGGER obrtnicistavke_razdoblje_brisanje AFTER DELETE ON public.obrtnicistavke REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION obrtnicistavke_razdoblje_skup();
CREATE TRIGGER obrtnicistavke_razdoblje_izmjena BEFORE UPDATE ON public.obrtnicistavke FOR EACH ROW WHEN (((new.zaglavljeid IS DISTINCT FROM old.zaglavljeid) OR (new.kontoid IS DISTINCT FROM old.kontoid) OR (new.dugovni IS DISTINCT FROM old.dugovni) OR (new.potrazni IS DISTINCT FROM old.potrazni) OR (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid) OR (new.mjestotroskaid IS DISTINCT FROM old.mjestotroskaid) OR (new.projektid IS DISTINCT FROM old.projektid) OR (new.veznaoznaka IS DISTINCT FROM old.veznaoznaka) OR (new.opis IS DISTINCT FROM old.opis))) EXECUTE FUNCTION obrtnicistavke_razdoblje_izmjena();
CREATE TRIGGER obrtnicistavke_razdoblje_unos AFTER INSERT ON public.obrtnicistavke REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION obrtnicistavke_razdoblje_skup();
CREATE TRIGGER obrtnicistavke_revizija BEFORE UPDATE ON public.obrtnicistavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER obrtnicistavke_revizija_unosa BEFORE INSERT ON public.obrtnicistavke FOR EACH ROW WHEN (((new.inserttime IS NULL) OR (new.updatetime IS NULL) OR ((new.insertuser)::text IS DISTINCT FROM (SESSION_USER)::text) OR ((new.updateuser)::text IS DISTINCT FROM (SESSION_USER)::text))) EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.obrtnicistavke FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.obrtnicistavke REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
