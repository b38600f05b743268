-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeKlasifikatori (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DefKpdID uuid,
    Naziv citext,
    Oznaka citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    BrziPristup citext,
    DefPorezNaDodanuVrijednostID uuid,
    DefPorezNaPotrosnjuID uuid,
    DefProizvod kwbit,
    DefUsluga kwbit,
    DefRepromaterijal kwbit,
    DefOsnovnaRoba kwbit,
    DefIzvedenaRoba kwbit,
    DefProizvodnjaAutomatskoZaduzenje kwbit,
    DefProizvodnjaAutomatskoZaduzenjeSklRepro kwbit,
    DefKomisionaRoba kwbit,
    DefIspisEtiketaPojedinacno kwbit,
    PorezNaPotrosnjuAOPOznakaID uuid,
    NarudzbaProizvodnji kwbit,
    BrandID uuid,
    Tagovi citext,
    NePrikazujNaWebu kwbit,
    KlasifikatorCijena numeric(19,4),
    KlasifikatorUlaznaCijena numeric(19,4),
    KlasifikatorRabat numeric(19,4),
    SlikaMala citext,
    BojaPozadineKlasifikatora citext,
    SimbolRobe01 citext,
    SimbolRobe02 citext,
    SimbolRobe03 citext,
    SimbolRobe04 citext,
    SimbolRobe05 citext,
    DefKontoID uuid
);
ALTER TABLE FakturiranjeKlasifikatori ADD CONSTRAINT fakturiranjeklasifikatori_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeKlasifikatori ADD CONSTRAINT fk_fakturiranjeklasifikatori_defkpd FOREIGN KEY (defkpdid) REFERENCES kpd(id);
ALTER TABLE FakturiranjeKlasifikatori ADD CONSTRAINT konacni_eaa85817cf47 CHECK ((NOT (ARRAY[klasifikatorcijena, klasifikatorulaznacijena, klasifikatorrabat] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE UNIQUE INDEX fakturiranjeklasifikatori_brzipristup ON public.fakturiranjeklasifikatori USING btree (brzipristup) WHERE (brzipristup IS NOT NULL);
