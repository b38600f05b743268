-- Shared business functions: currencies and their periods, the dated tax position of a
-- business entity, employees, business partners, till receipts with their fiscal data,
-- payment cards, outside-API settings and the item-line columns of LOT costing. Other
-- modules own most of these tables; each is created here only when missing and every
-- column is added only when missing, so the order of the scripts does not matter.

CREATE TABLE IF NOT EXISTS Valute (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE Valute ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE Valute ADD COLUMN IF NOT EXISTS Oznaka citext;
ALTER TABLE Valute ADD COLUMN IF NOT EXISTS TroslovnaOznaka citext;

CREATE TABLE IF NOT EXISTS ValuteTecajevi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ValuteTecajevi ADD COLUMN IF NOT EXISTS ValutaID uuid REFERENCES Valute (ID);
ALTER TABLE ValuteTecajevi ADD COLUMN IF NOT EXISTS OdDatuma timestamp;
ALTER TABLE ValuteTecajevi ADD COLUMN IF NOT EXISTS DoDatuma timestamp;
ALTER TABLE ValuteTecajevi ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE ValuteTecajevi ADD COLUMN IF NOT EXISTS IskazivanjeCijenaUDrugojValuti kwbit;
ALTER TABLE ValuteTecajevi ADD COLUMN IF NOT EXISTS ValutaIskazaID uuid REFERENCES Valute (ID);
ALTER TABLE ValuteTecajevi ADD COLUMN IF NOT EXISTS IskazOdDatuma timestamp;
ALTER TABLE ValuteTecajevi ADD COLUMN IF NOT EXISTS IskazDoDatuma timestamp;
ALTER TABLE ValuteTecajevi ADD COLUMN IF NOT EXISTS OperatorPretvaranja citext;
ALTER TABLE ValuteTecajevi ADD COLUMN IF NOT EXISTS TecajValute double precision;
CREATE INDEX IF NOT EXISTS ValuteTecajevi_Razdoblje ON ValuteTecajevi (OdDatuma, DoDatuma);

CREATE TABLE IF NOT EXISTS FakturiranjeValute (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeValute ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE FakturiranjeValute ADD COLUMN IF NOT EXISTS TroslovnaOznaka citext;

ALTER TABLE RadneOrganizacije ADD COLUMN IF NOT EXISTS DatumPrimjeneFiskalizacije timestamp;
ALTER TABLE RadneOrganizacije ADD COLUMN IF NOT EXISTS RobnoStanjeIZaPrethodnuGodinu kwbit;
ALTER TABLE RadneOrganizacije ADD COLUMN IF NOT EXISTS OnemoguciProdajuIspodNabavneCijene kwbit;
ALTER TABLE RadneOrganizacije ADD COLUMN IF NOT EXISTS RobnoNeObradjujNabavnuCijenuAutomatski kwbit;
ALTER TABLE RadneOrganizacije ADD COLUMN IF NOT EXISTS ObracunPremaNaplacenimNaknadama kwbit;
ALTER TABLE RadneOrganizacije ADD COLUMN IF NOT EXISTS FiskalizacijaF2 kwbit;

CREATE TABLE IF NOT EXISTS RadneOrganizacijePravnostIPDV (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE RadneOrganizacijePravnostIPDV ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID) ON DELETE CASCADE;
ALTER TABLE RadneOrganizacijePravnostIPDV ADD COLUMN IF NOT EXISTS OdDatuma timestamp;
ALTER TABLE RadneOrganizacijePravnostIPDV ADD COLUMN IF NOT EXISTS DoDatuma timestamp;
ALTER TABLE RadneOrganizacijePravnostIPDV ADD COLUMN IF NOT EXISTS PravnaOsoba kwbit;
ALTER TABLE RadneOrganizacijePravnostIPDV ADD COLUMN IF NOT EXISTS USustavuPDVa kwbit;
ALTER TABLE RadneOrganizacijePravnostIPDV ADD COLUMN IF NOT EXISTS IzjavaOPDVu citext;
ALTER TABLE RadneOrganizacijePravnostIPDV ADD COLUMN IF NOT EXISTS ObracunPremaNaplacenimNaknadama kwbit;
ALTER TABLE RadneOrganizacijePravnostIPDV ADD COLUMN IF NOT EXISTS FiskalizacijaF2 kwbit;
CREATE INDEX IF NOT EXISTS RadneOrganizacijePravnostIPDV_RO
    ON RadneOrganizacijePravnostIPDV (RadnaOrganizacijaID, OdDatuma);

CREATE TABLE IF NOT EXISTS KadrovskaDjelatnici (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatnici ADD COLUMN IF NOT EXISTS Ime citext;
ALTER TABLE KadrovskaDjelatnici ADD COLUMN IF NOT EXISTS Prezime citext;
ALTER TABLE KadrovskaDjelatnici ADD COLUMN IF NOT EXISTS OIB citext;
CREATE INDEX IF NOT EXISTS KadrovskaDjelatnici_OIB ON KadrovskaDjelatnici (OIB);

CREATE TABLE IF NOT EXISTS KadrovskaDjelatniciRadnaMjesta (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE;
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID);

CREATE TABLE IF NOT EXISTS PoslovniPartneri (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS Naziv1 citext;
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS Naziv2 citext;
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS Oznaka citext;
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS PorezniBroj citext;
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS Telefon citext;
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS Email citext;
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS Adresa citext;
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS Mjesto citext;
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS PostaID uuid;
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS DrzavaID uuid;
CREATE INDEX IF NOT EXISTS PoslovniPartneri_PorezniBroj ON PoslovniPartneri (PorezniBroj);
CREATE INDEX IF NOT EXISTS PoslovniPartneri_Naziv1 ON PoslovniPartneri (Naziv1);

-- Fiscal data of sales documents that the verification code is built from.
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS FisZastitniKodIzdavatelja citext;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS FisJIR citext;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS FisDatumVrijemeIzdavanja timestamp;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS FisIznosUkupno numeric(19,4);
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS Gotovina numeric(19,4);
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS Kartice numeric(19,4);
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS NagradaOstalo numeric(19,4);

ALTER TABLE FakturiranjePoslovneJedinice ADD COLUMN IF NOT EXISTS KeksPayCid citext;
ALTER TABLE FakturiranjePoslovneJedinice ADD COLUMN IF NOT EXISTS KeksPayTid citext;
ALTER TABLE FakturiranjePoslovneJedinice ADD COLUMN IF NOT EXISTS KeksPayOIBFirmenaQRCode kwbit;
ALTER TABLE FakturiranjePoslovneJedinice ADD COLUMN IF NOT EXISTS KeksPayAktivan kwbit;

CREATE TABLE IF NOT EXISTS POSBlagajnaBlagajne (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaBlagajne ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE POSBlagajnaBlagajne ADD COLUMN IF NOT EXISTS FiskalnaOznakaBlagajne citext;
ALTER TABLE POSBlagajnaBlagajne ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID);

CREATE TABLE IF NOT EXISTS POSBlagajnaZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID);
ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID);
ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS PosBlagajnaBlagajnaID uuid REFERENCES POSBlagajnaBlagajne (ID);
ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS DokumentFakturiranjaID uuid REFERENCES FakturiranjeDokumenti (ID);
ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS Broj integer;
ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS Datum timestamp;
ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS FisZastitniKodIzdavatelja citext;
ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS FisJIR citext;
ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS FisDatumVrijemeIzdavanja timestamp;
ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS FisIznosUkupno numeric(19,4);

CREATE TABLE IF NOT EXISTS FakturiranjeKartice (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeKartice ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE FakturiranjeKartice ADD COLUMN IF NOT EXISTS Provizija numeric(19,4);
ALTER TABLE FakturiranjeKartice ADD COLUMN IF NOT EXISTS KeksPayUrl citext;

CREATE TABLE IF NOT EXISTS PostavkeAPI (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PostavkeAPI ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE PostavkeAPI ADD COLUMN IF NOT EXISTS ApiRootURL citext;
ALTER TABLE PostavkeAPI ADD COLUMN IF NOT EXISTS WebApiKey citext;

-- Item lines as LOT costing reads them.
ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS Ulazni kwbit;
ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS Izlazni kwbit;
ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS Dugovni kwbit;
ALTER TABLE FakturiranjeRoba ADD COLUMN IF NOT EXISTS Oznaka citext;
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS RobaID uuid REFERENCES FakturiranjeRoba (ID);
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS RedniBroj integer;
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS LOTBroj citext;
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS UlaznaKolicina numeric(19,4);
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS UlazKomada numeric(19,4);
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS UlaznaNabavnaCijena numeric(19,4);
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS IzlaznaKolicina numeric(19,4);
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS IzlazKomada numeric(19,4);
CREATE INDEX IF NOT EXISTS FakturiranjeStavke_RobaLOT ON FakturiranjeStavke (RobaID, LOTBroj);
