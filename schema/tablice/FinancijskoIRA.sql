-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoIRA (
    ID uuid NOT NULL DEFAULT noviuzlazniid(),
    StavkaID uuid,
    KnjigaID uuid,
    BrojIzlaznogRacuna citext,
    DatumDokumenta timestamp without time zone,
    evrstadokumenta citext,
    UkupanIznos numeric(19,4),
    datumvalute timestamp without time zone,
    RbrKnjigeIRA integer,
    DatumIsporuke timestamp without time zone,
    eVrstaDokumentaID uuid,
    NePodlijezeOporezivanju numeric(19,4),
    PorezNaPotrosnju numeric(19,4),
    Osnovica25 numeric(19,4),
    Porez25 numeric(19,4),
    Osnovica23 numeric(19,4),
    Porez23 numeric(19,4),
    Osnovica22 numeric(19,4),
    Porez22 numeric(19,4),
    Osnovica13 numeric(19,4),
    Porez13 numeric(19,4),
    Osnovica10 numeric(19,4),
    Porez10 numeric(19,4),
    Osnovica5 numeric(19,4),
    Porez5 numeric(19,4),
    VrijednostIsporuke0 numeric(19,4),
    TuzemniPrijenosPorezneObveze numeric(19,4),
    OslobodjenoTuzemstvo numeric(19,4),
    OslobodjenoIzvoz numeric(19,4),
    OslobodjenoOstalo numeric(19,4),
    IsporukaDobaraUDrugimClanicamaEU numeric(19,4),
    IsporukaDobaraUnutarEU numeric(19,4),
    ObavljeneUslugeUnutarEU numeric(19,4),
    ObavljeneUslugeOsobamaIzvanHR numeric(19,4),
    SastavljanjeDobaraUDrugojClaniciEU numeric(19,4),
    IsporukeNPSuEU numeric(19,4),
    ValutaID uuid,
    iznostecaja numeric(19,6),
    InsertTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    UpdateUser citext DEFAULT SESSION_USER,
    iznosuvaluti numeric(19,4),
    iznosukunama numeric(19,4),
    osnovica25_usluge numeric(19,4),
    porez25_usluge numeric(19,4),
    osnovica10_usluge numeric(19,4),
    porez10_usluge numeric(19,4),
    osnovica5_usluge numeric(19,4),
    porez5_usluge numeric(19,4)
);
ALTER TABLE FinancijskoIRA ADD CONSTRAINT financijskoira_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoIRA ADD CONSTRAINT konacni_e03efc86047b CHECK ((NOT (ARRAY[ukupaniznos, nepodlijezeoporezivanju, poreznapotrosnju, osnovica25, porez25, osnovica23, porez23, osnovica22, porez22, osnovica13, porez13, osnovica10, porez10, osnovica5, porez5, vrijednostisporuke0, tuzemniprijenosporezneobveze, oslobodjenotuzemstvo, oslobodjenoizvoz, oslobodjenoostalo, isporukadobaraudrugimclanicamaeu, isporukadobaraunutareu, obavljeneuslugeunutareu, obavljeneuslugeosobamaizvanhr, sastavljanjedobaraudrugojclanicieu, isporukenpsueu, iznostecaja, iznosuvaluti, iznosukunama, osnovica25_usluge, porez25_usluge, osnovica10_usluge, porez10_usluge, osnovica5_usluge, porez5_usluge] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX financijskoira_broj ON public.financijskoira USING hash (brojizlaznogracuna);
CREATE INDEX financijskoira_knjiga ON public.financijskoira USING btree (knjigaid, datumdokumenta);
CREATE INDEX financijskoira_stavka ON public.financijskoira USING btree (stavkaid);
CREATE TRIGGER financijskoira_izmjena BEFORE UPDATE ON public.financijskoira FOR EACH ROW EXECUTE FUNCTION pdv_knjige_izmjena();
CREATE TRIGGER financijskoira_numerirana BEFORE DELETE OR UPDATE ON public.financijskoira FOR EACH ROW WHEN ((old.rbrknjigeira IS NOT NULL)) EXECUTE FUNCTION financijskoknjigapdv_numerirana();
CREATE TRIGGER financijskoira_predanorazdoblje BEFORE DELETE OR UPDATE ON public.financijskoira FOR EACH ROW EXECUTE FUNCTION financijskoknjigapdv_predanorazdoblje();
CREATE TRIGGER financijskoira_predanorazdoblje_unos AFTER INSERT ON public.financijskoira REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION financijskoknjigapdv_predanorazdoblje_unos();
CREATE TRIGGER financijskoira_razdoblje_brisanje AFTER DELETE ON public.financijskoira REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION financijskoknjigapdv_razdoblje_skup();
CREATE TRIGGER financijskoira_razdoblje_izmjena BEFORE UPDATE ON public.financijskoira FOR EACH ROW EXECUTE FUNCTION financijskoknjigapdv_razdoblje_izmjena();
CREATE TRIGGER financijskoira_razdoblje_unos AFTER INSERT ON public.financijskoira REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION financijskoknjigapdv_razdoblje_skup();
