-- Fiscalization: the columns the fiscal numbering of commercial documents reads and
-- writes. The document modules own these tables; each table is created here only when
-- missing and every column is added only when missing, so the order of the scripts that
-- touch them does not matter.

CREATE TABLE IF NOT EXISTS FakturiranjeKlaseDokumenata (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeKlaseDokumenata ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE TABLE IF NOT EXISTS FakturiranjeDokumenti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS KlasaID uuid REFERENCES FakturiranjeKlaseDokumenata (ID);
ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS FiskalnaOznakaBlagajne citext;
ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS RacuniZaPredujam kwbit;
ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS FiskalizacijaF2 kwbit;

CREATE TABLE IF NOT EXISTS FakturiranjePoslovneJedinice (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjePoslovneJedinice ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID);
ALTER TABLE FakturiranjePoslovneJedinice ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE FakturiranjePoslovneJedinice ADD COLUMN IF NOT EXISTS FiskalnaOznakaPJ citext;

CREATE TABLE IF NOT EXISTS FakturiranjeZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID);
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID);
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS DokumentFakturiranjaID uuid REFERENCES FakturiranjeDokumenti (ID);
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS Datum timestamp;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS Broj integer;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS Godina integer;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS Valuta timestamp;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS IznosUkupnoPotrazuje numeric(19,4);
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS DatumIzdavanja timestamp;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS FiskalniBroj integer;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS Zakljucen kwbit;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS eRacunEkstenzije citext;

CREATE TABLE IF NOT EXISTS FakturiranjeStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE;
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS IzlazniIznos numeric(19,4);
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostPosto numeric(19,4);

CREATE TABLE IF NOT EXISTS FakturiranjeRacuniOtpremnice (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeRacuniOtpremnice ADD COLUMN IF NOT EXISTS RacunID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE;
ALTER TABLE FakturiranjeRacuniOtpremnice ADD COLUMN IF NOT EXISTS OtpremnicaID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE;

CREATE TABLE IF NOT EXISTS FakturiranjeVeze (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeVeze ADD COLUMN IF NOT EXISTS RacunID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE;
ALTER TABLE FakturiranjeVeze ADD COLUMN IF NOT EXISTS NaTemeljuID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE;

-- The counting query of the fiscal numbering.
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_FiskalniBroj
    ON FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID, Zakljucen, DatumIzdavanja);
CREATE INDEX IF NOT EXISTS FakturiranjeStavke_ZaglavljeID ON FakturiranjeStavke (ZaglavljeID);
