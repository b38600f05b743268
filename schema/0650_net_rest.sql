-- The REST API server: the outside-API settings row it logs clients in with, and every table
-- and column its code-list, receipt and report routes read. Other modules own these tables;
-- each is created here only when missing and every column is added only when missing, so the
-- order of the scripts that touch them does not matter.

CREATE TABLE IF NOT EXISTS PostavkeAPI (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PostavkeAPI
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS ApiRootURL citext,
    ADD COLUMN IF NOT EXISTS ApiKorisnickoIme citext,
    ADD COLUMN IF NOT EXISTS ApiLozinka citext,
    ADD COLUMN IF NOT EXISTS TrajniKolacici kwbit;

ALTER TABLE RadneOrganizacije
    ADD COLUMN IF NOT EXISTS Ikona citext,
    ADD COLUMN IF NOT EXISTS Adresa citext,
    ADD COLUMN IF NOT EXISTS MaticniBroj citext,
    ADD COLUMN IF NOT EXISTS Telefon citext,
    ADD COLUMN IF NOT EXISTS Telefax citext;

-- Bank accounts of the entities; the main one is marked.
CREATE TABLE IF NOT EXISTS Racuni (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE Racuni
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS Broj citext,
    ADD COLUMN IF NOT EXISTS Glavni kwbit;
CREATE INDEX IF NOT EXISTS Racuni_RO ON Racuni (RadnaOrganizacijaID);

-- Code lists a client fills its report filters from.
ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS FisNacinPlacanjaZaOstalo citext,
    ADD COLUMN IF NOT EXISTS PrikaziNacinPlacanjaOstaloKao citext;

CREATE TABLE IF NOT EXISTS POSBlagajnaBlagajne (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaBlagajne
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID),
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS PologBlagajne numeric(19,4);

CREATE TABLE IF NOT EXISTS FakturiranjeDjelatnici (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeDjelatnici
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE TABLE IF NOT EXISTS POSBlagajnaSmjene (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaSmjene
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE TABLE IF NOT EXISTS FakturiranjeKlasifikatori (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeKlasifikatori
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE TABLE IF NOT EXISTS FakturiranjeKlaseDokumenata (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeKlaseDokumenata ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE TABLE IF NOT EXISTS FakturiranjeDokumenti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS KlasaID uuid REFERENCES FakturiranjeKlaseDokumenata (ID),
    ADD COLUMN IF NOT EXISTS Izlazni kwbit,
    ADD COLUMN IF NOT EXISTS ProdajaNeUlaziUAnalizuProdaje kwbit;

CREATE TABLE IF NOT EXISTS PoslovniPartneri (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS Naziv1 citext;

CREATE TABLE IF NOT EXISTS PoreziNaDodanuVrijednostZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PoreziNaDodanuVrijednostZaglavlja
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;

ALTER TABLE FakturiranjeRoba
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS KlasifikatorID uuid,
    ADD COLUMN IF NOT EXISTS Usluga kwbit;

-- Till receipts as the receipt and report routes read them.
CREATE TABLE IF NOT EXISTS POSBlagajnaZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID),
    ADD COLUMN IF NOT EXISTS DokumentFakturiranjaID uuid REFERENCES FakturiranjeDokumenti (ID),
    ADD COLUMN IF NOT EXISTS POSBlagajnaBlagajnaID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS FakturiraID uuid,
    ADD COLUMN IF NOT EXISTS SmjenaID uuid,
    ADD COLUMN IF NOT EXISTS RNProizvodID uuid,
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS Broj integer,
    ADD COLUMN IF NOT EXISTS IznosUkupnoPotrazuje numeric(19,4),
    ADD COLUMN IF NOT EXISTS Gotovina numeric(19,4),
    ADD COLUMN IF NOT EXISTS Cekovi numeric(19,4),
    ADD COLUMN IF NOT EXISTS Kartice numeric(19,4),
    ADD COLUMN IF NOT EXISTS Kredit numeric(19,4),
    ADD COLUMN IF NOT EXISTS Ostalo numeric(19,4),
    ADD COLUMN IF NOT EXISTS Odgoda numeric(19,4),
    ADD COLUMN IF NOT EXISTS IznosNaDokument numeric(19,4);

CREATE TABLE IF NOT EXISTS POSBlagajnaStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES POSBlagajnaZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RobaID uuid,
    ADD COLUMN IF NOT EXISTS IzlaznaKolicina numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlazniIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostPosto numeric(19,4);
CREATE INDEX IF NOT EXISTS POSBlagajnaStavke_Zaglavlje ON POSBlagajnaStavke (ZaglavljeID);
