-- The sales code lists that their registers edit: units of measure with the e-invoice unit
-- code, product groups with their KEUB code, goods attributes for the waiters' devices, VAT
-- calculation kinds, classifiers and work kinds with their steps.

CREATE TABLE IF NOT EXISTS FakturiranjeJediniceMjere (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeJediniceMjere
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS eOznaka citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS FakturiranjeKEUBOznake (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeKEUBOznake
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Proizvodnja kwbit,
    ADD COLUMN IF NOT EXISTS Potrosnja kwbit;

CREATE TABLE IF NOT EXISTS FakturiranjeGrupeProizvoda (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeGrupeProizvoda
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS KEUBOznakaID uuid,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS FakturiranjeRobaAtributi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeRobaAtributi
    ADD COLUMN IF NOT EXISTS RobaID uuid,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS FakturiranjeObracuniPDVa (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeObracuniPDVa
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS NamjenaID uuid,
    ADD COLUMN IF NOT EXISTS InicijalnaKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS InicijalniKontoID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoInicijalnaKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoInicijalniKontoID uuid,
    ADD COLUMN IF NOT EXISTS NeoporezivoTuzemniPrijenosPorezneObveze kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoTuzemneIsporuke kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoIzvozneIsporuke kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoOstalaOslobodjenja kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoIsporukeUDrugimClanicamaEU kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoIsporukeDobaraUnutarEU kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoObavljeneUslugeUnutarEU kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoObavljeneUslugeOsobamaBezSjedistaURH kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoSastavljanjeIPostavljanjeDobaraUDrugojClaniciEU kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoIsporukeNPSuEU kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoCijeliRacunNePodlijezePDVu kwbit,
    ADD COLUMN IF NOT EXISTS TekstKodIspisaDokumenta citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS NeprofitnoKontniPlan (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE NeprofitnoKontniPlan
    ADD COLUMN IF NOT EXISTS Konto citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE TABLE IF NOT EXISTS PoreziNaPotrosnjuAOPOznake (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PoreziNaPotrosnjuAOPOznake
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE TABLE IF NOT EXISTS FakturiranjeBrand (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeBrand ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE TABLE IF NOT EXISTS FakturiranjeKlasifikatori (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeKlasifikatori
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS BrziPristup citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuAOPOznakaID uuid,
    ADD COLUMN IF NOT EXISTS DefPorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS DefPorezNaPotrosnjuID uuid,
    ADD COLUMN IF NOT EXISTS DefKpdID uuid,
    ADD COLUMN IF NOT EXISTS BrandID uuid,
    ADD COLUMN IF NOT EXISTS Tagovi citext,
    ADD COLUMN IF NOT EXISTS NePrikazujNaWebu kwbit,
    ADD COLUMN IF NOT EXISTS DefProizvod kwbit,
    ADD COLUMN IF NOT EXISTS DefRepromaterijal kwbit,
    ADD COLUMN IF NOT EXISTS DefOsnovnaRoba kwbit,
    ADD COLUMN IF NOT EXISTS DefIzvedenaRoba kwbit,
    ADD COLUMN IF NOT EXISTS DefUsluga kwbit,
    ADD COLUMN IF NOT EXISTS DefKomisionaRoba kwbit,
    ADD COLUMN IF NOT EXISTS DefProizvodnjaAutomatskoZaduzenje kwbit,
    ADD COLUMN IF NOT EXISTS DefProizvodnjaAutomatskoZaduzenjeSklRepro kwbit,
    ADD COLUMN IF NOT EXISTS NarudzbaProizvodnji kwbit,
    ADD COLUMN IF NOT EXISTS DefIspisEtiketaPojedinacno kwbit,
    ADD COLUMN IF NOT EXISTS KlasifikatorCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS KlasifikatorUlaznaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS KlasifikatorRabat numeric(19, 4),
    ADD COLUMN IF NOT EXISTS SlikaMala citext,
    ADD COLUMN IF NOT EXISTS BojaPozadineKlasifikatora citext,
    ADD COLUMN IF NOT EXISTS SimbolRobe01 citext,
    ADD COLUMN IF NOT EXISTS SimbolRobe02 citext,
    ADD COLUMN IF NOT EXISTS SimbolRobe03 citext,
    ADD COLUMN IF NOT EXISTS SimbolRobe04 citext,
    ADD COLUMN IF NOT EXISTS SimbolRobe05 citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS FakturiranjeVrstePoslaZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeVrstePoslaZaglavlja
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS PutanjaDoSlike citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE TABLE IF NOT EXISTS FakturiranjeVrstePoslaStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeVrstePoslaStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
