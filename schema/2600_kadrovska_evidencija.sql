-- Human resources: the employee record and its child tables (residences, family members,
-- annual leave, tax-relief periods, work places, outside employments, notices), the payroll
-- tables the employee form edits (contribution and tax groups, loans), the HR registries and
-- the code lists the record points to. Earlier scripts made parts of some of these tables;
-- this one adds what is missing. The database fills the audit columns.
--
-- Personal data are read and written only by users with the rights of human resources,
-- payroll or other income: the employee tables carry row policies that let a program user see
-- rows while he holds "Pristup" of one of these modules, add them with "Dodavanje", change them
-- with "Izmjena" and delete them with "Brisanje" (PravaModuli, kept by the rights routines).
-- The database owner, who administers the rights, is not held.

\i kadrovska/kadrovska_revizija.sql

\i kadrovska/kadrovska_dodaj_reviziju.sql

-- Code lists of payroll that the record points to (payroll keeps them; rows in the initial data).
CREATE TABLE IF NOT EXISTS PlacaVrsteDohotka (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaVrsteDohotka ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS PlacaGrupaDoprinosa (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaGrupaDoprinosa ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID);
CREATE TABLE IF NOT EXISTS PlacaGrupaPoreza (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaGrupaPoreza ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID);
CREATE TABLE IF NOT EXISTS PlacaIdentifikatorObrazacIp (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaIdentifikatorObrazacIp ADD COLUMN IF NOT EXISTS Sifra citext, ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS PlacaIdentifikatoriObrazacId (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaIdentifikatoriObrazacId ADD COLUMN IF NOT EXISTS Identifikator citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS PlacaNaciniIsplate (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaNaciniIsplate ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Opis citext;
CREATE TABLE IF NOT EXISTS PlacaPodnositeljiInvaliditet (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaPodnositeljiInvaliditet ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Opis citext;
CREATE TABLE IF NOT EXISTS PlacaKreditori (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaKreditori ADD COLUMN IF NOT EXISTS Naziv citext, ADD COLUMN IF NOT EXISTS Mjesto citext,
    ADD COLUMN IF NOT EXISTS PostaID uuid, ADD COLUMN IF NOT EXISTS ZiroRacun citext,
    ADD COLUMN IF NOT EXISTS SifraOpisaPlacanja citext;
SELECT kadrovska_dodaj_reviziju(t, false)
  FROM unnest(ARRAY['PlacaVrsteDohotka', 'PlacaGrupaDoprinosa', 'PlacaGrupaPoreza', 'PlacaIdentifikatorObrazacIp',
                    'PlacaIdentifikatoriObrazacId', 'PlacaNaciniIsplate', 'PlacaPodnositeljiInvaliditet',
                    'PlacaKreditori']) t;

ALTER TABLE RadneOrganizacije ADD COLUMN IF NOT EXISTS InitBrojRadnihSatiUTjednu numeric(19, 6),
    ADD COLUMN IF NOT EXISTS OpcinaID uuid,
    ADD COLUMN IF NOT EXISTS KontaktOsobaZaPlace citext;

-- The HR registries.
CREATE TABLE IF NOT EXISTS KadrovskaSrodstva (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaSrodstva ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS IdentifikacijskeIsprave (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE IdentifikacijskeIsprave ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS OrganizacijskeJedinice (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE OrganizacijskeJedinice ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS UredskoOznaka citext, ADD COLUMN IF NOT EXISTS Telefon citext,
    ADD COLUMN IF NOT EXISTS Mobitel citext, ADD COLUMN IF NOT EXISTS KontaktOsoba citext,
    ADD COLUMN IF NOT EXISTS Adresa citext, ADD COLUMN IF NOT EXISTS PostaID uuid REFERENCES Poste (ID),
    ADD COLUMN IF NOT EXISTS Mjesto citext;
CREATE INDEX IF NOT EXISTS OrganizacijskeJedinice_RO ON OrganizacijskeJedinice (RadnaOrganizacijaID);
CREATE TABLE IF NOT EXISTS Odjeli (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE Odjeli ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS OrganizacijskaJedinicaID uuid REFERENCES OrganizacijskeJedinice (ID),
    ADD COLUMN IF NOT EXISTS UredskoOznaka citext;
CREATE TABLE IF NOT EXISTS KadrovskaStrucneSpreme (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaStrucneSpreme ADD COLUMN IF NOT EXISTS Naziv citext, ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS KoeficijentStrucneSpreme numeric(19, 6),
    ADD COLUMN IF NOT EXISTS OsnovicaStrucneSpreme numeric(19, 6);
CREATE TABLE IF NOT EXISTS KadrovskaRadnaMjesta (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaRadnaMjesta ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS BrojBodova numeric(19, 6),
    ADD COLUMN IF NOT EXISTS StrucnaSpremaID uuid REFERENCES KadrovskaStrucneSpreme (ID),
    ADD COLUMN IF NOT EXISTS UredskoOznaka citext;
CREATE TABLE IF NOT EXISTS KadrovskaOznakeRadnihVremena (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaOznakeRadnihVremena ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Opis citext;
CREATE TABLE IF NOT EXISTS KadrovskaRadnaVremena (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaRadnaVremena ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS SkracenoRadnoVrijeme kwbit,
    ADD COLUMN IF NOT EXISTS OznakaRadnogVremenaID uuid REFERENCES KadrovskaOznakeRadnihVremena (ID);
CREATE TABLE IF NOT EXISTS KadrovskaBenificiraniStaz (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaBenificiraniStaz ADD COLUMN IF NOT EXISTS Sifra citext, ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS KadrovskaStatusiDjelatnika (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaStatusiDjelatnika ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS RadNaOdredjeno kwbit;
SELECT kadrovska_dodaj_reviziju(t, false)
  FROM unnest(ARRAY['KadrovskaSrodstva', 'IdentifikacijskeIsprave', 'OrganizacijskeJedinice', 'Odjeli',
                    'KadrovskaStrucneSpreme', 'KadrovskaRadnaMjesta', 'KadrovskaOznakeRadnihVremena',
                    'KadrovskaRadnaVremena', 'KadrovskaBenificiraniStaz', 'KadrovskaStatusiDjelatnika']) t;

-- The employee, one row per person.
CREATE TABLE IF NOT EXISTS KadrovskaDjelatnici (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatnici
    ADD COLUMN IF NOT EXISTS Ime citext, ADD COLUMN IF NOT EXISTS Prezime citext,
    ADD COLUMN IF NOT EXISTS OznakaRadnika citext, ADD COLUMN IF NOT EXISTS OIB citext,
    ADD COLUMN IF NOT EXISTS JMBG citext, ADD COLUMN IF NOT EXISTS SpolID uuid REFERENCES Spolovi (ID),
    ADD COLUMN IF NOT EXISTS ImeOca citext, ADD COLUMN IF NOT EXISTS ImeMajke citext,
    ADD COLUMN IF NOT EXISTS DjevojackoPrezime citext, ADD COLUMN IF NOT EXISTS DatumRodenja timestamp,
    ADD COLUMN IF NOT EXISTS MjestoRodenja citext, ADD COLUMN IF NOT EXISTS OpcinaRodenjaID uuid REFERENCES Opcine (ID),
    ADD COLUMN IF NOT EXISTS DrzavaRodenjaID uuid REFERENCES Drzave (ID),
    ADD COLUMN IF NOT EXISTS Nacionalnost citext, ADD COLUMN IF NOT EXISTS Drzavljanstvo citext,
    ADD COLUMN IF NOT EXISTS RadnaDozvola citext, ADD COLUMN IF NOT EXISTS Slika citext,
    ADD COLUMN IF NOT EXISTS TelefonNaPoslu1 citext, ADD COLUMN IF NOT EXISTS TelefonNaPoslu2 citext,
    ADD COLUMN IF NOT EXISTS MobitelPoslovni1 citext, ADD COLUMN IF NOT EXISTS MobitelPoslovni2 citext,
    ADD COLUMN IF NOT EXISTS FaxPoslovni citext, ADD COLUMN IF NOT EXISTS EMailPoslovni citext,
    ADD COLUMN IF NOT EXISTS TelefonOsobni citext, ADD COLUMN IF NOT EXISTS MobitelOsobni citext,
    ADD COLUMN IF NOT EXISTS EMailOsobni citext,
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid REFERENCES MjestaTroska (ID),
    ADD COLUMN IF NOT EXISTS IdentifikacijskaIspravaID uuid REFERENCES IdentifikacijskeIsprave (ID),
    ADD COLUMN IF NOT EXISTS BrojIdentifikacijskeIsprave citext, ADD COLUMN IF NOT EXISTS IspravuIzdao citext,
    ADD COLUMN IF NOT EXISTS DatumIzdavanjaIsprave timestamp,
    ADD COLUMN IF NOT EXISTS RKMjestoIzdavanja citext, ADD COLUMN IF NOT EXISTS RKSerijskiBroj citext,
    ADD COLUMN IF NOT EXISTS RKRegistarskiBroj citext, ADD COLUMN IF NOT EXISTS RKDatumIzdavanja timestamp,
    ADD COLUMN IF NOT EXISTS StrucnaSpremaID uuid REFERENCES KadrovskaStrucneSpreme (ID),
    ADD COLUMN IF NOT EXISTS Zvanje citext, ADD COLUMN IF NOT EXISTS Zanimanje citext,
    ADD COLUMN IF NOT EXISTS Specijalnost citext, ADD COLUMN IF NOT EXISTS Osposobljen citext,
    ADD COLUMN IF NOT EXISTS StrucnoObrazovanje citext, ADD COLUMN IF NOT EXISTS DopunskiRad1 citext,
    ADD COLUMN IF NOT EXISTS DopunskiRad2 citext, ADD COLUMN IF NOT EXISTS DopunskiRad3 citext,
    ADD COLUMN IF NOT EXISTS DrzavaIMjestoRadaUInozemstvu citext,
    ADD COLUMN IF NOT EXISTS PodaciOStrucnomIspitu citext,
    ADD COLUMN IF NOT EXISTS BrojRacunaHZZO citext, ADD COLUMN IF NOT EXISTS BrojRacunaMIO citext,
    ADD COLUMN IF NOT EXISTS PlacaIdentifikatorObrazacIpID uuid REFERENCES PlacaIdentifikatorObrazacIp (ID),
    ADD COLUMN IF NOT EXISTS DrugiDohociIdentifikatorObrazacIpID uuid REFERENCES PlacaIdentifikatorObrazacIp (ID),
    ADD COLUMN IF NOT EXISTS PlacaIdentifikatorObrazacIdID uuid REFERENCES PlacaIdentifikatoriObrazacId (ID),
    ADD COLUMN IF NOT EXISTS PlaceBankaID uuid REFERENCES Banke (ID),
    ADD COLUMN IF NOT EXISTS PlaceBrojTekucegRacuna citext, ADD COLUMN IF NOT EXISTS PlaceModel citext,
    ADD COLUMN IF NOT EXISTS PlacePozivNaBroj citext,
    ADD COLUMN IF NOT EXISTS DrugiDohociBankaID uuid REFERENCES Banke (ID),
    ADD COLUMN IF NOT EXISTS DrugiDohociBrojTekucegRacuna citext, ADD COLUMN IF NOT EXISTS DrugiDohociModel citext,
    ADD COLUMN IF NOT EXISTS DrugiDohociPozivNaBroj citext,
    ADD COLUMN IF NOT EXISTS PlaceNacinIsplateID uuid REFERENCES PlacaNaciniIsplate (ID),
    ADD COLUMN IF NOT EXISTS PlaceBrojZasticenogRacuna citext,
    ADD COLUMN IF NOT EXISTS PlacePostotakNetoZaIsplatuNaZasticeniRacun numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PlaceZasticeniRacunJeAktivan kwbit,
    ADD COLUMN IF NOT EXISTS PlaceModelZaZasticeniRacun citext,
    ADD COLUMN IF NOT EXISTS PlacePozivNaBrojZaZasticeniRacun citext,
    ADD COLUMN IF NOT EXISTS StazGodina integer, ADD COLUMN IF NOT EXISTS StazMjeseci integer,
    ADD COLUMN IF NOT EXISTS StazDana integer,
    ADD COLUMN IF NOT EXISTS ReguliranaVojnaObveza kwbit, ADD COLUMN IF NOT EXISTS MirovanjeRadnogOdnosaOdDo citext,
    ADD COLUMN IF NOT EXISTS DopustiOdDo citext, ADD COLUMN IF NOT EXISTS ZabranaNatjecanja citext,
    ADD COLUMN IF NOT EXISTS MIOzaSezonce citext, ADD COLUMN IF NOT EXISTS PrethodniZdravstveniPregled kwbit,
    ADD COLUMN IF NOT EXISTS PosebnaPravaIzRadnogOdnosa citext, ADD COLUMN IF NOT EXISTS PodaciOPovremenimRadnicima citext,
    ADD COLUMN IF NOT EXISTS OpisTrudnoce citext, ADD COLUMN IF NOT EXISTS OpisRoditeljstva citext,
    ADD COLUMN IF NOT EXISTS OpisPosvojiteljstva citext, ADD COLUMN IF NOT EXISTS OpisProfesionalneBolesti citext,
    ADD COLUMN IF NOT EXISTS OpisOzljedaNaRadu citext, ADD COLUMN IF NOT EXISTS OpisProfesionalneNesposobnosti citext,
    ADD COLUMN IF NOT EXISTS OpisOpasnostiOdNastankaInvalidnosti citext, ADD COLUMN IF NOT EXISTS OpisInvalidnosti citext,
    ADD COLUMN IF NOT EXISTS DrugiPoslodavciZaNepunoRadnoVrijeme citext,
    ADD COLUMN IF NOT EXISTS UgovorSDrugimPoslodavcemDo8SatiTjedno citext,
    ADD COLUMN IF NOT EXISTS TrajanjePrivremenogUstupanjaRadnika citext,
    ADD COLUMN IF NOT EXISTS DrzavaRadaUstupljenogRadnika citext, ADD COLUMN IF NOT EXISTS StatusSamohranogRoditelja citext,
    ADD COLUMN IF NOT EXISTS SmanjenjeRadneSposobnostiUzPreostaluSposobnost citext,
    ADD COLUMN IF NOT EXISTS SmanjenjeRadneSposobnostiUzDjelomicniGubitakSposobnosti citext,
    ADD COLUMN IF NOT EXISTS OpasnostOdNastankaSmanjenjaRadneSposobnosti citext,
    ADD COLUMN IF NOT EXISTS InvalidskaMirovinaZbogDjelomicnogGubitkaSposobnosti citext,
    ADD COLUMN IF NOT EXISTS MjestoRadaUstupljenogRadnika citext, ADD COLUMN IF NOT EXISTS DojenjeDjeteta citext;
CREATE INDEX IF NOT EXISTS KadrovskaDjelatnici_Prezime ON KadrovskaDjelatnici (Prezime, Ime);

-- Residences.
CREATE TABLE IF NOT EXISTS KadrovskaDjelatniciPrebivalista (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatniciPrebivalista
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp, ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS Adresa citext, ADD COLUMN IF NOT EXISTS Mjesto citext,
    ADD COLUMN IF NOT EXISTS PostaID uuid REFERENCES Poste (ID), ADD COLUMN IF NOT EXISTS OpcinaID uuid REFERENCES Opcine (ID),
    ADD COLUMN IF NOT EXISTS ZupanijaID uuid REFERENCES Zupanije (ID), ADD COLUMN IF NOT EXISTS DrzavaID uuid REFERENCES Drzave (ID),
    ADD COLUMN IF NOT EXISTS CijenaDnevneKarte numeric(19, 4);

-- Family members.
CREATE TABLE IF NOT EXISTS KadrovskaDjelatniciClanoviObitelji (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatniciClanoviObitelji
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp, ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS Ime citext, ADD COLUMN IF NOT EXISTS Prezime citext,
    ADD COLUMN IF NOT EXISTS OIB citext, ADD COLUMN IF NOT EXISTS JMBG citext,
    ADD COLUMN IF NOT EXISTS DatumRodjenja timestamp,
    ADD COLUMN IF NOT EXISTS SrodstvoID uuid REFERENCES KadrovskaSrodstva (ID),
    ADD COLUMN IF NOT EXISTS Dijete kwbit, ADD COLUMN IF NOT EXISTS InvalidniClan kwbit,
    ADD COLUMN IF NOT EXISTS FaktorOsobnogOdbitka numeric(19, 6),
    ADD COLUMN IF NOT EXISTS NosiocZdravstvenogOsiguranja citext;

-- Annual leave.
CREATE TABLE IF NOT EXISTS KadrovskaDjelatniciGodisnjiOdmori (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatniciGodisnjiOdmori
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS Godina integer, ADD COLUMN IF NOT EXISTS Redovno integer,
    ADD COLUMN IF NOT EXISTS Obitelj integer, ADD COLUMN IF NOT EXISTS Minuli integer,
    ADD COLUMN IF NOT EXISTS Ostalo integer;

-- Tax-relief periods.
CREATE TABLE IF NOT EXISTS KadrovskaDjelatniciOslobodjenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatniciOslobodjenja
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp, ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS FaktorOsobni numeric(19, 6), ADD COLUMN IF NOT EXISTS FaktorObitelj numeric(19, 6),
    ADD COLUMN IF NOT EXISTS FaktorDjeca numeric(19, 6), ADD COLUMN IF NOT EXISTS FaktorInvalidnost numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PostoUmanjenjaPorezaZaHRVI numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PostoUmanjenjaPorezaZaPPDS numeric(19, 6),
    ADD COLUMN IF NOT EXISTS UzdrzavaniClanoviBroj integer, ADD COLUMN IF NOT EXISTS UzdrzavaniClanoviPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PrvoDijete kwbit, ADD COLUMN IF NOT EXISTS PrvoDijetePostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS DrugoDijete kwbit, ADD COLUMN IF NOT EXISTS DrugoDijetePostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS TreceDijete kwbit, ADD COLUMN IF NOT EXISTS TreceDijetePostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS CetvrtoDijete kwbit, ADD COLUMN IF NOT EXISTS CetvrtoDijetePostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PetoDijete kwbit, ADD COLUMN IF NOT EXISTS PetoDijetePostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS SestoDijete kwbit, ADD COLUMN IF NOT EXISTS SestoDijetePostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS SedmoDijete kwbit, ADD COLUMN IF NOT EXISTS SedmoDijetePostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS OsmoDijete kwbit, ADD COLUMN IF NOT EXISTS OsmoDijetePostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS DevetoDijete kwbit, ADD COLUMN IF NOT EXISTS DevetoDijetePostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS InvalidnostBroj integer, ADD COLUMN IF NOT EXISTS InvalidnostBrojPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS Invalidnost100PostoBroj integer,
    ADD COLUMN IF NOT EXISTS Invalidnost100PostoPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PotvrdaPodatakaDjelatniciOslobodjenja kwbit;

-- Work places: the rows that tie a person to a business entity.
CREATE TABLE IF NOT EXISTS KadrovskaDjelatniciRadnaMjesta (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatniciRadnaMjesta
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp, ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS StatusDjelatnikaID uuid REFERENCES KadrovskaStatusiDjelatnika (ID),
    ADD COLUMN IF NOT EXISTS RadnoMjestoID uuid REFERENCES KadrovskaRadnaMjesta (ID),
    ADD COLUMN IF NOT EXISTS OpisRadnogMjesta citext,
    ADD COLUMN IF NOT EXISTS OrganizacijskaJedinicaID uuid REFERENCES OrganizacijskeJedinice (ID),
    ADD COLUMN IF NOT EXISTS OdjelID uuid REFERENCES Odjeli (ID),
    ADD COLUMN IF NOT EXISTS KoeficijentRada numeric(19, 4), ADD COLUMN IF NOT EXISTS UgovoreniBrojBodova numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BrojBodova numeric(19, 6),
    ADD COLUMN IF NOT EXISTS BenificiraniStazID uuid REFERENCES KadrovskaBenificiraniStaz (ID),
    ADD COLUMN IF NOT EXISTS Invalid numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PodnositeljInvaliditetID uuid REFERENCES PlacaPodnositeljiInvaliditet (ID),
    ADD COLUMN IF NOT EXISTS RadnoVrijemeID uuid REFERENCES KadrovskaRadnaVremena (ID),
    ADD COLUMN IF NOT EXISTS UgovoreniBrojRadnihSati numeric(19, 6), ADD COLUMN IF NOT EXISTS BrojRadnihSati numeric(19, 4),
    ADD COLUMN IF NOT EXISTS MjestoRada citext, ADD COLUMN IF NOT EXISTS OpcinaRadaID uuid REFERENCES Opcine (ID),
    ADD COLUMN IF NOT EXISTS DrzavaRadaID uuid REFERENCES Drzave (ID), ADD COLUMN IF NOT EXISTS RazlogPrestanka citext,
    ADD COLUMN IF NOT EXISTS SamostalniPoduzetnik kwbit, ADD COLUMN IF NOT EXISTS PrimaPlacu kwbit,
    ADD COLUMN IF NOT EXISTS PrimaDrugiDohodak kwbit, ADD COLUMN IF NOT EXISTS NemaPrimanja kwbit,
    ADD COLUMN IF NOT EXISTS DatumUgovoraORadu timestamp, ADD COLUMN IF NOT EXISTS DokumentUgovoraORadu citext,
    ADD COLUMN IF NOT EXISTS RadNaRazlicitimMjestima kwbit, ADD COLUMN IF NOT EXISTS NeUlaziURadniStaz kwbit,
    ADD COLUMN IF NOT EXISTS RadKodVisePoslodavaca kwbit;
ALTER TABLE KadrovskaDjelatniciRadnaMjesta DROP CONSTRAINT IF EXISTS CK_KadrovskaDjelatniciRadnaMjesta_Primanja;
-- Rows written before the rule keep their flags until they are next changed.
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT CK_KadrovskaDjelatniciRadnaMjesta_Primanja
    CHECK (coalesce(PrimaPlacu, 0) = 1 OR coalesce(PrimaDrugiDohodak, 0) = 1 OR coalesce(NemaPrimanja, 0) = 1) NOT VALID;
CREATE INDEX IF NOT EXISTS KadrovskaDjelatniciRadnaMjesta_Djelatnik ON KadrovskaDjelatniciRadnaMjesta (DjelatnikID, OdDatuma);
CREATE INDEX IF NOT EXISTS KadrovskaDjelatniciRadnaMjesta_RO ON KadrovskaDjelatniciRadnaMjesta (RadnaOrganizacijaID, DjelatnikID);

-- Employments outside the business entity.
CREATE TABLE IF NOT EXISTS KadrovskaDjelatniciZaposlenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatniciZaposlenja
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp, ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS RadnaOrganizacija citext, ADD COLUMN IF NOT EXISTS ObavljaoPoslove citext,
    ADD COLUMN IF NOT EXISTS RazlogPrestanka citext;

-- Notices.
CREATE TABLE IF NOT EXISTS KadrovskaDjelatniciObavijesti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatniciObavijesti
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp, ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS TekstObavijesti citext, ADD COLUMN IF NOT EXISTS ObavijestiPrijePerioda kwbit,
    ADD COLUMN IF NOT EXISTS ObavijestiUnutarPerioda kwbit, ADD COLUMN IF NOT EXISTS ObavijestiIzvanPerioda kwbit;

-- Contribution and tax groups of the employee by income kind and date, and his loans.
CREATE TABLE IF NOT EXISTS PlacaDjelatnikDoprinos (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaDjelatnikDoprinos
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS VaziOdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS GrupaDoprinosaID uuid REFERENCES PlacaGrupaDoprinosa (ID),
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID),
    ADD COLUMN IF NOT EXISTS PostotakUmanjenjaDoprinosaNaPlacu numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PostotakPromjeneOsnoviceDoprinosaZaPlacu numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PostotakPrimjeneOsnoviceMIO1 numeric(19, 6),
    ADD COLUMN IF NOT EXISTS IznosBrutoPlaceSvihPoslodavaca numeric(19, 6),
    ADD COLUMN IF NOT EXISTS OznakaNacinaUmanjenjaOsnoviceMIO1 varchar(10);
CREATE TABLE IF NOT EXISTS PlacaDjelatnikPorez (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaDjelatnikPorez
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS VaziOdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS GrupaPorezaID uuid REFERENCES PlacaGrupaPoreza (ID),
    ADD COLUMN IF NOT EXISTS VrstaDohotkaID uuid REFERENCES PlacaVrsteDohotka (ID);
CREATE TABLE IF NOT EXISTS PlacaKrediti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaKrediti
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS Datum timestamp, ADD COLUMN IF NOT EXISTS KreditorID uuid REFERENCES PlacaKreditori (ID),
    ADD COLUMN IF NOT EXISTS Naziv citext, ADD COLUMN IF NOT EXISTS UkupanIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS BrojRata integer, ADD COLUMN IF NOT EXISTS IznosPrveRate numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosOstaleRate numeric(19, 4), ADD COLUMN IF NOT EXISTS DonosSaldaKredita numeric(19, 4),
    ADD COLUMN IF NOT EXISTS KreditAktivan kwbit, ADD COLUMN IF NOT EXISTS Model citext,
    ADD COLUMN IF NOT EXISTS BrojPartijeKredita citext;

SELECT kadrovska_dodaj_reviziju(t, t IN ('KadrovskaDjelatniciOslobodjenja', 'KadrovskaDjelatniciObavijesti'))
  FROM unnest(ARRAY['KadrovskaDjelatnici', 'KadrovskaDjelatniciPrebivalista', 'KadrovskaDjelatniciClanoviObitelji',
                    'KadrovskaDjelatniciGodisnjiOdmori', 'KadrovskaDjelatniciOslobodjenja',
                    'KadrovskaDjelatniciRadnaMjesta', 'KadrovskaDjelatniciZaposlenja',
                    'KadrovskaDjelatniciObavijesti', 'PlacaDjelatnikDoprinos', 'PlacaDjelatnikPorez',
                    'PlacaKrediti']) t;
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['KadrovskaDjelatniciPrebivalista', 'KadrovskaDjelatniciClanoviObitelji',
                             'KadrovskaDjelatniciGodisnjiOdmori', 'KadrovskaDjelatniciOslobodjenja',
                             'KadrovskaDjelatniciZaposlenja', 'KadrovskaDjelatniciObavijesti',
                             'PlacaDjelatnikDoprinos', 'PlacaDjelatnikPorez', 'PlacaKrediti'] LOOP
        EXECUTE format('CREATE INDEX IF NOT EXISTS %I ON %s (DjelatnikID)', t || '_Djelatnik', t);
    END LOOP;
END $$;

\i kadrovska/imapravokadrovske.sql

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['KadrovskaDjelatnici', 'KadrovskaDjelatniciPrebivalista',
                             'KadrovskaDjelatniciClanoviObitelji', 'KadrovskaDjelatniciGodisnjiOdmori',
                             'KadrovskaDjelatniciOslobodjenja', 'KadrovskaDjelatniciRadnaMjesta',
                             'KadrovskaDjelatniciZaposlenja', 'KadrovskaDjelatniciObavijesti',
                             'PlacaDjelatnikDoprinos', 'PlacaDjelatnikPorez', 'PlacaKrediti'] LOOP
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS kadrovska_citanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS kadrovska_dodavanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS kadrovska_izmjena ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS kadrovska_brisanje ON %s', t);
        EXECUTE format('CREATE POLICY kadrovska_citanje ON %s FOR SELECT USING ((SELECT ImaPravoKadrovske(''pristup'')))', t);
        EXECUTE format('CREATE POLICY kadrovska_dodavanje ON %s FOR INSERT WITH CHECK ((SELECT ImaPravoKadrovske(''dodavanje'')))', t);
        EXECUTE format('CREATE POLICY kadrovska_izmjena ON %s FOR UPDATE USING ((SELECT ImaPravoKadrovske(''izmjena'')))'
                       ' WITH CHECK ((SELECT ImaPravoKadrovske(''izmjena'')))', t);
        EXECUTE format('CREATE POLICY kadrovska_brisanje ON %s FOR DELETE USING ((SELECT ImaPravoKadrovske(''brisanje'')))', t);
    END LOOP;
END $$;
