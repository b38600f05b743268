-- Payroll: the run tables (runs, the employees of a run, their earnings lines, contribution,
-- deduction and loan rows, the entity's earnings template), the parameters of the calculation
-- (basic contributions with their dated values, contribution groups and their dated sets, tax
-- groups with their dated rates and brackets, special taxes), wage kinds and wage units, the
-- small code lists of the runs, creditors and deductions, and each user's posting settings.
-- Tables made earlier by other scripts get only the columns they miss. Amounts are decimals
-- of four places, rates and coefficients decimals of six; a rate is a percentage.
--
-- Payroll data are read and written by program users only while they hold the rights of
-- payroll or other income (PravaModuli): "Pristup" to read, "Dodavanje", "Izmjena" and
-- "Brisanje" to add, change and delete (row policies over ImaPravoPlace). The lists the employee
-- record looks up (income kinds, contribution and tax groups, creditors) are read by human
-- resources as well, and the code lists the business-entity register looks up by everyone.

\i place/imapravoplace.sql

-- Small code lists: a mark or code with its description.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['PlacaVrsteDohotka', 'PlacaVrsteIzvjesca', 'PlacaPodnositeljiIzvjesca',
                             'PlacaIdentifikatoriIsplate', 'PlacaIdentifikatoriObrazacId', 'PlacaNaciniIsplate',
                             'PlacaOznakeMjesecaUOsiguranju', 'PlacaStjecateljiPrimitaka',
                             'PlacaPrimici_ObvezeDoprinosa', 'PlacaNeoporeziviPrimici', 'PlacaVrsteObracuna',
                             'PlacaVrsteObveznika', 'PlacaOsnovRSOsiguranja', 'PlacaNacinObracuna',
                             'PlacaJMZarada', 'PlacaGrupaDoprinosa', 'PlacaGrupaPoreza', 'PlacaKreditori',
                             'NaloziVrsteOsobnihPrimanja'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
    END LOOP;
END $$;
ALTER TABLE PlacaVrsteDohotka ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE PlacaVrsteIzvjesca ADD COLUMN IF NOT EXISTS Oznaka varchar(10), ADD COLUMN IF NOT EXISTS Opis varchar(250);
ALTER TABLE PlacaPodnositeljiIzvjesca ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Opis citext;
ALTER TABLE PlacaIdentifikatoriIsplate ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE PlacaIdentifikatoriObrazacId ADD COLUMN IF NOT EXISTS Identifikator citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE PlacaNaciniIsplate ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Opis citext;
ALTER TABLE PlacaOznakeMjesecaUOsiguranju ADD COLUMN IF NOT EXISTS Oznaka varchar(10),
    ADD COLUMN IF NOT EXISTS Opis varchar(250);
ALTER TABLE PlacaStjecateljiPrimitaka ADD COLUMN IF NOT EXISTS Oznaka varchar(10),
    ADD COLUMN IF NOT EXISTS Opis varchar(250);
ALTER TABLE PlacaPrimici_ObvezeDoprinosa ADD COLUMN IF NOT EXISTS Oznaka varchar(10),
    ADD COLUMN IF NOT EXISTS Opis varchar(250);
ALTER TABLE PlacaNeoporeziviPrimici ADD COLUMN IF NOT EXISTS Oznaka varchar(10),
    ADD COLUMN IF NOT EXISTS Opis varchar(400);
ALTER TABLE PlacaVrsteObracuna ADD COLUMN IF NOT EXISTS Sifra citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE PlacaVrsteObveznika ADD COLUMN IF NOT EXISTS Sifra citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE PlacaOsnovRSOsiguranja ADD COLUMN IF NOT EXISTS Sifra varchar(50), ADD COLUMN IF NOT EXISTS Naziv varchar(300);
ALTER TABLE PlacaNacinObracuna ADD COLUMN IF NOT EXISTS Naziv varchar(50);
ALTER TABLE NaloziVrsteOsobnihPrimanja ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE Drzave ADD COLUMN IF NOT EXISTS OznakaZaJOPPD varchar(10);

-- Wage units: in what an earnings line is entered (exactly one of the six bases, and commuting).
ALTER TABLE PlacaJMZarada ADD COLUMN IF NOT EXISTS Naziv varchar(50),
    ADD COLUMN IF NOT EXISTS ObracunUBrutoIznosu kwbit, ADD COLUMN IF NOT EXISTS ObracunUNetoIznosu kwbit,
    ADD COLUMN IF NOT EXISTS ObracunIsplataNaRuke kwbit, ADD COLUMN IF NOT EXISTS ObracunUDanima kwbit,
    ADD COLUMN IF NOT EXISTS ObracunUSatima kwbit, ADD COLUMN IF NOT EXISTS ObracunUProsjeku kwbit,
    ADD COLUMN IF NOT EXISTS ObracunPrijevoza kwbit;

-- Wage kinds.
CREATE TABLE IF NOT EXISTS PlacaVrsteZarada (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaVrsteZarada ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS KoeficijentVrsteZarada numeric(19, 6),
    ADD COLUMN IF NOT EXISTS JMZaradaID uuid REFERENCES PlacaJMZarada (ID),
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID),
    ADD COLUMN IF NOT EXISTS ObracunDoprinosa kwbit, ADD COLUMN IF NOT EXISTS ObracunPoreza kwbit,
    ADD COLUMN IF NOT EXISTS UlaziUMirovinskiObrazac kwbit, ADD COLUMN IF NOT EXISTS UlaziUSatnicu kwbit,
    ADD COLUMN IF NOT EXISTS ObracunRadnogStaza kwbit, ADD COLUMN IF NOT EXISTS BrojMjeseciProsjeka integer,
    ADD COLUMN IF NOT EXISTS UlaziUProsjek kwbit, ADD COLUMN IF NOT EXISTS InitDatumaUMjesecuIsplate kwbit,
    ADD COLUMN IF NOT EXISTS RedovanRad kwbit, ADD COLUMN IF NOT EXISTS GodisnjiOdmor kwbit,
    ADD COLUMN IF NOT EXISTS Bolovanje kwbit, ADD COLUMN IF NOT EXISTS PrekovremeniRad kwbit,
    ADD COLUMN IF NOT EXISTS PravoNaNaknaduPlace kwbit, ADD COLUMN IF NOT EXISTS Volonter kwbit,
    ADD COLUMN IF NOT EXISTS PlacajuSeSamoDoprinosi kwbit, ADD COLUMN IF NOT EXISTS NemaIznosaZaIsplatu kwbit,
    ADD COLUMN IF NOT EXISTS NemaPravoNaUmanjenjeMIO1Osnovice kwbit,
    ADD COLUMN IF NOT EXISTS ZakonOMinimalnojPlaci kwbit, ADD COLUMN IF NOT EXISTS ZasticenoOdOvrhe kwbit,
    ADD COLUMN IF NOT EXISTS Naknada kwbit, ADD COLUMN IF NOT EXISTS Stimulacija kwbit,
    ADD COLUMN IF NOT EXISTS ObracunStimulacije kwbit, ADD COLUMN IF NOT EXISTS BrojcanaOznaka varchar(50),
    ADD COLUMN IF NOT EXISTS PriznatiIzdatakPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS DodatniIzdatakPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS KolonaZaObrazacIDD varchar(5), ADD COLUMN IF NOT EXISTS NePorezIzOpcina kwbit,
    ADD COLUMN IF NOT EXISTS StjecateljPrimitakaID uuid REFERENCES PlacaStjecateljiPrimitaka (ID),
    ADD COLUMN IF NOT EXISTS Primitak_ObvezaDoprinosaID uuid REFERENCES PlacaPrimici_ObvezeDoprinosa (ID),
    ADD COLUMN IF NOT EXISTS OznakaMjesecaUOSiguranjuID uuid REFERENCES PlacaOznakeMjesecaUOsiguranju (ID),
    ADD COLUMN IF NOT EXISTS NeoporeziviPrimitakID uuid REFERENCES PlacaNeoporeziviPrimici (ID),
    ADD COLUMN IF NOT EXISTS NacinIsplateID uuid REFERENCES PlacaNaciniIsplate (ID),
    ADD COLUMN IF NOT EXISTS IzaslaniRadnikDrzavaID uuid REFERENCES Drzave (ID),
    ADD COLUMN IF NOT EXISTS NeodradjeniSatiRada kwbit, ADD COLUMN IF NOT EXISTS IzdatakUplaceniMIO kwbit,
    ADD COLUMN IF NOT EXISTS RazdobljeObracunaMjesec kwbit, ADD COLUMN IF NOT EXISTS RazdobljeObracunaGodina kwbit,
    ADD COLUMN IF NOT EXISTS AopObrazacIP1 varchar(10), ADD COLUMN IF NOT EXISTS Sifra varchar(50),
    ADD COLUMN IF NOT EXISTS NaloziVrstaOsobnogPrimanjaID uuid REFERENCES NaloziVrsteOsobnihPrimanja (ID),
    ADD COLUMN IF NOT EXISTS OsnovRSOsiguranjaID uuid REFERENCES PlacaOsnovRSOsiguranja (ID),
    ADD COLUMN IF NOT EXISTS NacinObracunaID uuid REFERENCES PlacaNacinObracuna (ID),
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES KontniPlan (ID),
    ADD COLUMN IF NOT EXISTS StranaID uuid REFERENCES Strane (ID);

-- Basic contributions and their values by date.
CREATE TABLE IF NOT EXISTS PlacaOsnovniDoprinosi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaOsnovniDoprinosi ADD COLUMN IF NOT EXISTS Naziv varchar(300),
    ADD COLUMN IF NOT EXISTS Sifra varchar(50),
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID);
CREATE TABLE IF NOT EXISTS PlacaOsnovniDoprinosiStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaOsnovniDoprinosiStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES PlacaOsnovniDoprinosi (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RedniBroj integer, ADD COLUMN IF NOT EXISTS VaziOdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS DoprinosIzPlace kwbit, ADD COLUMN IF NOT EXISTS IznosDoprinosa numeric(19, 4),
    ADD COLUMN IF NOT EXISTS BrutoPostotak numeric(19, 6), ADD COLUMN IF NOT EXISTS NetoPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS NajmanjaOsnovica numeric(19, 4), ADD COLUMN IF NOT EXISTS NajvecaOsnovica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS BrutoUmanjenjeDonjaGranica numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrutoUmanjenjeGornjaGranica numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrutoUmanjenjeKoeficijent numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrutoUmanjenjeFiksniIznos numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrutoUmanjenjeNemaPravo kwbit,
    ADD COLUMN IF NOT EXISTS VirmanPrimateljNaziv1Red varchar(50), ADD COLUMN IF NOT EXISTS VirmanPrimateljNaziv2Red varchar(50),
    ADD COLUMN IF NOT EXISTS VirmanPrimateljMjesto varchar(50), ADD COLUMN IF NOT EXISTS VirmanBrojRacunaPrimatelja varchar(34),
    ADD COLUMN IF NOT EXISTS VirmanPrimateljModelPravneOsobe varchar(4),
    ADD COLUMN IF NOT EXISTS VirmanPrimateljPozivNaBrojPravneOsobe varchar(22),
    ADD COLUMN IF NOT EXISTS VirmanPrimateljModelFizickeOsobe varchar(4),
    ADD COLUMN IF NOT EXISTS VirmanPrimateljPozivNaBrojFizickeOsobe varchar(22),
    ADD COLUMN IF NOT EXISTS VirmanSifraOpisaPlacanja varchar(4),
    ADD COLUMN IF NOT EXISTS VirmanPrimateljSifraNamjeneID uuid REFERENCES NaloziSifreNamjena (ID);
CREATE INDEX IF NOT EXISTS PlacaOsnovniDoprinosiStavke_Datum ON PlacaOsnovniDoprinosiStavke (ZaglavljeID, VaziOdDatuma);

-- Contribution groups and their sets by date.
ALTER TABLE PlacaGrupaDoprinosa ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID),
    ADD COLUMN IF NOT EXISTS OsiguranSamoUPrvomStupuMIO kwbit;
CREATE TABLE IF NOT EXISTS PlacaDoprinosi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaDoprinosi ADD COLUMN IF NOT EXISTS Opis varchar(100),
    ADD COLUMN IF NOT EXISTS GrupaDoprinosaID uuid REFERENCES PlacaGrupaDoprinosa (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS VaziOdDatuma timestamp;
CREATE INDEX IF NOT EXISTS PlacaDoprinosi_Datum ON PlacaDoprinosi (GrupaDoprinosaID, VaziOdDatuma);
CREATE TABLE IF NOT EXISTS PlacaDoprinosiStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaDoprinosiStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES PlacaDoprinosi (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS OsnovniDoprinosID uuid REFERENCES PlacaOsnovniDoprinosi (ID);

-- Tax groups, their rates and brackets by date, and the special (crisis) taxes.
ALTER TABLE PlacaGrupaPoreza ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID);
CREATE TABLE IF NOT EXISTS PlacaPorezi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaPorezi
    ADD COLUMN IF NOT EXISTS GrupaPorezaID uuid REFERENCES PlacaGrupaPoreza (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID),
    ADD COLUMN IF NOT EXISTS VaziOdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS NeoporezivaOsnovica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS NeoporezivaOsnovicaOsiguranja numeric(19, 4),
    ADD COLUMN IF NOT EXISTS NeoporeziviOsobniOdbitak numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PrvaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS PrvaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS DrugaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS DrugaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS TrecaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS TrecaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CetvrtaPoreznaStopa numeric(19, 6),
    ADD COLUMN IF NOT EXISTS CetvrtaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PetaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS PetaPoreznaGranica numeric(19, 4);
CREATE INDEX IF NOT EXISTS PlacaPorezi_Datum ON PlacaPorezi (GrupaPorezaID, VaziOdDatuma);
CREATE TABLE IF NOT EXISTS PlacaKrizniPorezi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaKrizniPorezi
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID),
    ADD COLUMN IF NOT EXISTS VaziOdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS PrvaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS PrvaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS DrugaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS DrugaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS TrecaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS TrecaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CetvrtaPoreznaStopa numeric(19, 6),
    ADD COLUMN IF NOT EXISTS CetvrtaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS VirmanPrimateljNaziv1Red varchar(50), ADD COLUMN IF NOT EXISTS VirmanPrimateljNaziv2Red varchar(50),
    ADD COLUMN IF NOT EXISTS VirmanPrimateljModelPravneOsobe varchar(4),
    ADD COLUMN IF NOT EXISTS VirmanPrimateljModelFizickeOsobe varchar(4),
    ADD COLUMN IF NOT EXISTS VirmanPrimateljPozivNaBrojPravneOsobe varchar(22),
    ADD COLUMN IF NOT EXISTS VirmanPrimateljPozivNaBrojFizickeOsobe varchar(22),
    ADD COLUMN IF NOT EXISTS VirmanBrojRacunaPrimatelja varchar(34),
    ADD COLUMN IF NOT EXISTS VirmanSifraOpisaPlacanja varchar(4);

-- Runs.
CREATE TABLE IF NOT EXISTS PlacaObracunParametri (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaObracunParametri
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID),
    ADD COLUMN IF NOT EXISTS GodinaObracuna integer, ADD COLUMN IF NOT EXISTS MjesecObracuna integer,
    ADD COLUMN IF NOT EXISTS BrojObracunaUMjesecu integer, ADD COLUMN IF NOT EXISTS BrojObracunaUGodini integer,
    ADD COLUMN IF NOT EXISTS DatumObracuna timestamp, ADD COLUMN IF NOT EXISTS DatumIsplate timestamp,
    ADD COLUMN IF NOT EXISTS OznakaObrascaJOPPD varchar(10),
    ADD COLUMN IF NOT EXISTS MjesecnaSatnica numeric(19, 6), ADD COLUMN IF NOT EXISTS VrijednostBoda numeric(19, 6),
    ADD COLUMN IF NOT EXISTS VrijednostDana numeric(19, 4), ADD COLUMN IF NOT EXISTS IznosStalnogDodatka numeric(19, 4),
    ADD COLUMN IF NOT EXISTS KoeficijentUvjetaRada numeric(19, 6),
    ADD COLUMN IF NOT EXISTS ObradaKredita kwbit, ADD COLUMN IF NOT EXISTS ObradaObustava kwbit,
    ADD COLUMN IF NOT EXISTS MinuliRad kwbit, ADD COLUMN IF NOT EXISTS IsplataAkontacije kwbit,
    ADD COLUMN IF NOT EXISTS PoAkontaciji kwbit, ADD COLUMN IF NOT EXISTS PlacaObracunata kwbit,
    ADD COLUMN IF NOT EXISTS GodisnjiObracunPlace kwbit,
    ADD COLUMN IF NOT EXISTS VrstaObracunaID uuid REFERENCES PlacaVrsteObracuna (ID),
    ADD COLUMN IF NOT EXISTS VrstaObveznikaID uuid REFERENCES PlacaVrsteObveznika (ID),
    ADD COLUMN IF NOT EXISTS PlacaIdentifikatorObrazacIdID uuid REFERENCES PlacaIdentifikatoriObrazacId (ID),
    ADD COLUMN IF NOT EXISTS PlacaIdentifikatorIsplateID uuid REFERENCES PlacaIdentifikatoriIsplate (ID),
    ADD COLUMN IF NOT EXISTS VrstaIzvjescaID uuid REFERENCES PlacaVrsteIzvjesca (ID),
    ADD COLUMN IF NOT EXISTS PodnositeljIzvjescaID uuid REFERENCES PlacaPodnositeljiIzvjesca (ID),
    ADD COLUMN IF NOT EXISTS Poduzetnicka kwbit, ADD COLUMN IF NOT EXISTS ZakonOMinimalnojPlaci kwbit,
    ADD COLUMN IF NOT EXISTS PreracunZaSveDjelatnike kwbit,
    ADD COLUMN IF NOT EXISTS NajnizaPlacaKolektivni numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PlacaNijeIsplacena kwbit, ADD COLUMN IF NOT EXISTS KolonaZaObrazacIDD varchar(5);
CREATE INDEX IF NOT EXISTS PlacaObracunParametri_Mjesec
    ON PlacaObracunParametri (RadnaOrganizacijaID, VrstaDohotkaID, GodinaObracuna, MjesecObracuna);

-- The employees of a run; their rows go with the run.
CREATE TABLE IF NOT EXISTS PlacaZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaZaglavlja
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS ObracunID uuid REFERENCES PlacaObracunParametri (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID),
    ADD COLUMN IF NOT EXISTS OrganizacijskaJedinicaID uuid, ADD COLUMN IF NOT EXISTS DjelatnikMjestoTroskaID uuid,
    ADD COLUMN IF NOT EXISTS StatusDjelatnikaID uuid, ADD COLUMN IF NOT EXISTS BrojcanaOznaka varchar(50),
    ADD COLUMN IF NOT EXISTS OpcinaID uuid, ADD COLUMN IF NOT EXISTS OpcinaPorezID uuid,
    ADD COLUMN IF NOT EXISTS PrirezPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PoreziID uuid, ADD COLUMN IF NOT EXISTS DoprinosiID uuid,
    ADD COLUMN IF NOT EXISTS KrizniPorezID uuid,
    ADD COLUMN IF NOT EXISTS KoeficijentOslobodjenja numeric(19, 6), ADD COLUMN IF NOT EXISTS PZ_FaktorOsobni numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrojBodova numeric(19, 6), ADD COLUMN IF NOT EXISTS RadNaPolaRadnogVremena kwbit,
    ADD COLUMN IF NOT EXISTS PlacaIdentifikatorObrazacIPID uuid,
    ADD COLUMN IF NOT EXISTS PostotakNetoIsplateNaZasticeniRacun numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PriznatiIzdatakPostotak numeric(19, 6), ADD COLUMN IF NOT EXISTS DodatniIzdatakPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PostotakUmanjenjaDoprinosaNaPlacu numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PostotakPromjeneOsnoviceDoprinosaZaPlacu numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PostotakPrimjeneOsnoviceMIO1 numeric(19, 6),
    ADD COLUMN IF NOT EXISTS OznakaNacinaUmanjenjaOsnoviceMIO1 varchar(10),
    ADD COLUMN IF NOT EXISTS IznosBrutoPlaceSvihPoslodavaca numeric(19, 4),
    ADD COLUMN IF NOT EXISTS SatiUkupno numeric(19, 6), ADD COLUMN IF NOT EXISTS StvarniSatiRada numeric(19, 6),
    ADD COLUMN IF NOT EXISTS NetoUkupno numeric(19, 4), ADD COLUMN IF NOT EXISTS BrutoUkupno numeric(19, 4),
    ADD COLUMN IF NOT EXISTS MinuliBruto numeric(19, 4), ADD COLUMN IF NOT EXISTS MinuliNeto numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosNaknada numeric(19, 4), ADD COLUMN IF NOT EXISTS IznosObustava numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IskoristenePremijeIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IskoristenoOslobodjenjeIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PoreznaOsnovicaIznos numeric(19, 4), ADD COLUMN IF NOT EXISTS PorezIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PrirezIznos numeric(19, 4), ADD COLUMN IF NOT EXISTS PriznatiIzdatakIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS DodatniIzdatakIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosUmanjenjaPorezaZaHRVI numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosUmanjenjaPorezaZaPPDS numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PZ_PrvaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS PZ_PrvaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PZ_DrugaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS PZ_DrugaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS KrizniPorezOsnovica numeric(19, 4), ADD COLUMN IF NOT EXISTS KrizniPorezIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS KrizniPorezStopa numeric(19, 6),
    ADD COLUMN IF NOT EXISTS MIO1BrutoOsnovica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS MIO1OsnovicaBezPravaNaUmanjenje numeric(19, 4),
    ADD COLUMN IF NOT EXISTS MIO1OsnovicaSaPravomNaUmanjenje numeric(19, 4),
    ADD COLUMN IF NOT EXISTS MIO1IznosUmanjenja numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosIsplataNaRuke numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosNetoIsplateNaZasticeniRacun numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosNemaIznosaZaIsplatu numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjaKorekcijaPoreznaOsnovicaIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjaKorekcijaPorezIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjaKorekcijaPrirezIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjaSumaPoreznaOsnovicaIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjaSumaPorezIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjaSumaPrirezIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjaSumaIskoristenoOslobodjenjeIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjaObvezaPoreznaOsnovicaIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjaObvezaPorezIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjaObvezaPrirezIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjaObvezaIskoristenoOslobodjenjeIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS GodisnjiNetoUkupno numeric(19, 4), ADD COLUMN IF NOT EXISTS GodisnjaPoreznaprijava kwbit,
    ADD COLUMN IF NOT EXISTS KolonaZaObrazacIDD varchar(5);
CREATE INDEX IF NOT EXISTS PlacaZaglavlja_Obracun ON PlacaZaglavlja (ObracunID);
CREATE INDEX IF NOT EXISTS PlacaZaglavlja_Djelatnik ON PlacaZaglavlja (DjelatnikID);

CREATE TABLE IF NOT EXISTS PlacaStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES PlacaZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS VrstaZaradeID uuid REFERENCES PlacaVrsteZarada (ID),
    ADD COLUMN IF NOT EXISTS NacinObracunaID uuid REFERENCES PlacaNacinObracuna (ID),
    ADD COLUMN IF NOT EXISTS OdDana integer, ADD COLUMN IF NOT EXISTS DoDana integer,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp, ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS Koeficijent numeric(19, 6), ADD COLUMN IF NOT EXISTS StimulacijaPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrojSati numeric(19, 6), ADD COLUMN IF NOT EXISTS BrojDana numeric(19, 6),
    ADD COLUMN IF NOT EXISTS IsplataNaRukeIznos numeric(19, 4), ADD COLUMN IF NOT EXISTS NetoPlaca numeric(19, 4),
    ADD COLUMN IF NOT EXISTS BrutoOsnovica numeric(19, 4), ADD COLUMN IF NOT EXISTS BrutoPlaca numeric(19, 4),
    ADD COLUMN IF NOT EXISTS MinuliRadBruto numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PriznatiIzdatakPostotak numeric(19, 6), ADD COLUMN IF NOT EXISTS DodatniIzdatakPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PriznatiIzdatakIznos numeric(19, 4), ADD COLUMN IF NOT EXISTS DodatniIzdatakIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS BrojcanaOznaka varchar(50),
    ADD COLUMN IF NOT EXISTS OznakaMjesecaUOsiguranjuID uuid REFERENCES PlacaOznakeMjesecaUOsiguranju (ID),
    ADD COLUMN IF NOT EXISTS NacinIsplateID uuid REFERENCES PlacaNaciniIsplate (ID),
    ADD COLUMN IF NOT EXISTS ZasticenoOdOvrhe kwbit, ADD COLUMN IF NOT EXISTS PlacajuSeSamoDoprinosi kwbit,
    ADD COLUMN IF NOT EXISTS NemaIznosaZaIsplatu kwbit, ADD COLUMN IF NOT EXISTS NemaPravoNaUmanjenjeMIO1Osnovice kwbit;
CREATE INDEX IF NOT EXISTS PlacaStavke_Zaglavlje ON PlacaStavke (ZaglavljeID);

CREATE TABLE IF NOT EXISTS PlacaDoprinosiPrometna (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaDoprinosiPrometna
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES PlacaZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OsnovniDoprinosiStavkeID uuid REFERENCES PlacaOsnovniDoprinosiStavke (ID),
    ADD COLUMN IF NOT EXISTS IznosOsnovice numeric(19, 4), ADD COLUMN IF NOT EXISTS IznosDoprinosa numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Postotak numeric(19, 6), ADD COLUMN IF NOT EXISTS BrutoOsnovica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS BrutoUmanjenjeDonjaGranica numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrutoUmanjenjeGornjaGranica numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrutoUmanjenjeKoeficijent numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrutoUmanjenjeFiksniIznos numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrutoUmanjenjeNemaPravo kwbit;
CREATE INDEX IF NOT EXISTS PlacaDoprinosiPrometna_Zaglavlje ON PlacaDoprinosiPrometna (ZaglavljeID);

-- Creditors, deductions and their lines per employee.
ALTER TABLE PlacaKreditori ADD COLUMN IF NOT EXISTS Naziv citext, ADD COLUMN IF NOT EXISTS Adresa citext,
    ADD COLUMN IF NOT EXISTS Mjesto citext, ADD COLUMN IF NOT EXISTS PostaID uuid,
    ADD COLUMN IF NOT EXISTS Telefon citext, ADD COLUMN IF NOT EXISTS Telefax citext,
    ADD COLUMN IF NOT EXISTS Email citext, ADD COLUMN IF NOT EXISTS ZiroRacun citext,
    ADD COLUMN IF NOT EXISTS SifraOpisaPlacanja citext;
CREATE TABLE IF NOT EXISTS PlacaObustave (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaObustave
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS KreditorID uuid REFERENCES PlacaKreditori (ID),
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID),
    ADD COLUMN IF NOT EXISTS Naziv varchar(50), ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS PostotakNaNeto numeric(19, 6), ADD COLUMN IF NOT EXISTS PostotakNaBruto numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PostotakNaIsplatu numeric(19, 6),
    ADD COLUMN IF NOT EXISTS Model varchar(4), ADD COLUMN IF NOT EXISTS PozivNaBroj varchar(50),
    ADD COLUMN IF NOT EXISTS SkupniVirman kwbit, ADD COLUMN IF NOT EXISTS DozvoljenaKorekcija kwbit;
CREATE TABLE IF NOT EXISTS PlacaDjelatnikObustave (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaDjelatnikObustave
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES PlacaObustave (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID),
    ADD COLUMN IF NOT EXISTS Datum timestamp, ADD COLUMN IF NOT EXISTS UkupanIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS BrojRata integer, ADD COLUMN IF NOT EXISTS IznosPrveRate numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosOstaleRate numeric(19, 4), ADD COLUMN IF NOT EXISTS DonosSaldaKredita numeric(19, 4),
    ADD COLUMN IF NOT EXISTS ObustavaAktivna kwbit, ADD COLUMN IF NOT EXISTS SaldoSeUvecava kwbit,
    ADD COLUMN IF NOT EXISTS SaldoSeSmanjuje kwbit, ADD COLUMN IF NOT EXISTS KoristenjeOlaksice kwbit,
    ADD COLUMN IF NOT EXISTS ZivotnoOsiguranje kwbit, ADD COLUMN IF NOT EXISTS DopunskoZdravstveno kwbit,
    ADD COLUMN IF NOT EXISTS DopunskoMirovinsko kwbit, ADD COLUMN IF NOT EXISTS BrojPartijeKredita varchar(50),
    ADD COLUMN IF NOT EXISTS Model varchar(4), ADD COLUMN IF NOT EXISTS PozivNaBroj varchar(50);
CREATE INDEX IF NOT EXISTS PlacaDjelatnikObustave_Zaglavlje ON PlacaDjelatnikObustave (ZaglavljeID);

-- A deduction row of a payroll, or a correction of a deduction line's balance.
CREATE TABLE IF NOT EXISTS PlacaObustavePrometna (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaObustavePrometna
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES PlacaZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS DjelatnikObustaveID uuid REFERENCES PlacaDjelatnikObustave (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS Iznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS DatumKorekcije timestamp, ADD COLUMN IF NOT EXISTS IznosKorekcije numeric(19, 4);
CREATE INDEX IF NOT EXISTS PlacaObustavePrometna_Zaglavlje ON PlacaObustavePrometna (ZaglavljeID);
CREATE INDEX IF NOT EXISTS PlacaObustavePrometna_Obustava ON PlacaObustavePrometna (DjelatnikObustaveID);

CREATE TABLE IF NOT EXISTS PlacaKreditiPrometna (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaKreditiPrometna
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES PlacaZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS KreditID uuid, ADD COLUMN IF NOT EXISTS IznosKredita numeric(19, 4);
CREATE INDEX IF NOT EXISTS PlacaKreditiPrometna_Zaglavlje ON PlacaKreditiPrometna (ZaglavljeID);

-- The entity's earnings template.
CREATE TABLE IF NOT EXISTS PlacaPredlosci (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaPredlosci
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS RedniBroj integer, ADD COLUMN IF NOT EXISTS OdDana integer,
    ADD COLUMN IF NOT EXISTS DoDana integer, ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS VrstaZaradeID uuid REFERENCES PlacaVrsteZarada (ID),
    ADD COLUMN IF NOT EXISTS NacinObracunaID uuid REFERENCES PlacaNacinObracuna (ID),
    ADD COLUMN IF NOT EXISTS Koeficijent numeric(19, 6), ADD COLUMN IF NOT EXISTS BrojSati numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrojDana numeric(19, 6), ADD COLUMN IF NOT EXISTS IsplataNaRukeIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS NetoPlaca numeric(19, 4), ADD COLUMN IF NOT EXISTS BrutoPlaca numeric(19, 4),
    ADD COLUMN IF NOT EXISTS OznakaMjesecaUOsiguranjuID uuid REFERENCES PlacaOznakeMjesecaUOsiguranju (ID),
    ADD COLUMN IF NOT EXISTS NacinIsplateID uuid REFERENCES PlacaNaciniIsplate (ID),
    ADD COLUMN IF NOT EXISTS InsertServer varchar(50), ADD COLUMN IF NOT EXISTS UpdateServer varchar(50);

-- Each user's posting rules: accounts and sides of every amount and its cost.
ALTER TABLE PlacaPostavke ADD COLUMN IF NOT EXISTS PKDokumentID uuid, ADD COLUMN IF NOT EXISTS PKOpis varchar(50),
    ADD COLUMN IF NOT EXISTS PKKnjizenjeTroskovaPoMjestuTroska kwbit,
    ADD COLUMN IF NOT EXISTS KoeficijentSeNeUnosi kwbit;
DO $$
DECLARE
    iznos text;
BEGIN
    FOREACH iznos IN ARRAY ARRAY['Neto', 'Naknade', 'MIO1', 'MIO2', 'Zdravstveno', 'Nesreca', 'Zaposljavanje',
                                 'Porez', 'Prirez', 'PosebanPorez'] LOOP
        EXECUTE format('ALTER TABLE PlacaPostavke ADD COLUMN IF NOT EXISTS PK%1$sKontoID uuid REFERENCES KontniPlan (ID),'
                       ' ADD COLUMN IF NOT EXISTS PK%1$sStranaID uuid REFERENCES Strane (ID)', iznos);
        IF iznos <> 'Naknade' THEN
            EXECUTE format('ALTER TABLE PlacaPostavke'
                           ' ADD COLUMN IF NOT EXISTS PK%1$sTrosakKontoID uuid REFERENCES KontniPlan (ID),'
                           ' ADD COLUMN IF NOT EXISTS PK%1$sTrosakStranaID uuid REFERENCES Strane (ID)', iznos);
        END IF;
    END LOOP;
END $$;

-- The audit columns of every payroll table.
DO $$
DECLARE
    t text;
BEGIN
    FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = 'public' AND tablename LIKE 'placa%' LOOP
        EXECUTE format('ALTER TABLE %I ADD COLUMN IF NOT EXISTS InsertTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS InsertUser citext, ADD COLUMN IF NOT EXISTS UpdateTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS UpdateUser citext', t);
    END LOOP;
END $$;

-- The rights of payroll held by the database: runs, parameters and deductions are read with
-- "Pristup" and written with the write rights of payroll or other income; the lists the
-- employee record looks up are read by human resources too; the code lists shared with the
-- business-entity register and the payment orders are read by every program user.
DO $$
DECLARE
    t text;
    citanje text;
BEGIN
    FOREACH t IN ARRAY ARRAY['PlacaObracunParametri', 'PlacaZaglavlja', 'PlacaStavke', 'PlacaDoprinosiPrometna',
                             'PlacaObustavePrometna', 'PlacaKreditiPrometna', 'PlacaPredlosci',
                             'PlacaOsnovniDoprinosi', 'PlacaOsnovniDoprinosiStavke', 'PlacaDoprinosi',
                             'PlacaDoprinosiStavke', 'PlacaPorezi', 'PlacaKrizniPorezi', 'PlacaObustave',
                             'PlacaDjelatnikObustave', 'PlacaGrupaDoprinosa', 'PlacaGrupaPoreza', 'PlacaKreditori',
                             'PlacaVrsteZarada', 'PlacaJMZarada', 'PlacaNacinObracuna', 'PlacaOsnovRSOsiguranja',
                             'PlacaVrsteObracuna', 'PlacaVrsteObveznika', 'PlacaVrsteIzvjesca',
                             'PlacaOznakeMjesecaUOsiguranju', 'PlacaStjecateljiPrimitaka',
                             'PlacaPrimici_ObvezeDoprinosa', 'PlacaNeoporeziviPrimici', 'PlacaIdentifikatoriIsplate'] LOOP
        citanje := CASE
            WHEN t IN ('PlacaGrupaDoprinosa', 'PlacaGrupaPoreza', 'PlacaKreditori')
                THEN '(SELECT ImaPravoPlace(''pristup'', ARRAY[''Kadrovska evidencija'', ''Plaće'', ''Drugi dohoci'']))'
            WHEN t IN ('PlacaVrsteObracuna', 'PlacaVrsteObveznika', 'PlacaVrsteZarada', 'PlacaJMZarada',
                       'PlacaNacinObracuna', 'PlacaOsnovRSOsiguranja', 'PlacaVrsteIzvjesca',
                       'PlacaOznakeMjesecaUOsiguranju', 'PlacaStjecateljiPrimitaka', 'PlacaPrimici_ObvezeDoprinosa',
                       'PlacaNeoporeziviPrimici', 'PlacaIdentifikatoriIsplate')
                THEN 'true'
            ELSE '(SELECT ImaPravoPlace(''pristup''))' END;
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS place_citanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS place_dodavanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS place_izmjena ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS place_brisanje ON %s', t);
        EXECUTE format('CREATE POLICY place_citanje ON %s FOR SELECT USING (%s)', t, citanje);
        EXECUTE format('CREATE POLICY place_dodavanje ON %s FOR INSERT WITH CHECK ((SELECT ImaPravoPlace(''dodavanje'')))', t);
        EXECUTE format('CREATE POLICY place_izmjena ON %s FOR UPDATE USING ((SELECT ImaPravoPlace(''izmjena'')))'
                       ' WITH CHECK ((SELECT ImaPravoPlace(''izmjena'')))', t);
        EXECUTE format('CREATE POLICY place_brisanje ON %s FOR DELETE USING ((SELECT ImaPravoPlace(''brisanje'')))', t);
    END LOOP;
END $$;

-- The rows the calculation takes on a day: a group's tax row, a group's contributions with their
-- values, a municipality's rates.
\i place/placaporeznadan.sql

\i place/placadoprinosinadan.sql

\i place/placastopeopcinenadan.sql
