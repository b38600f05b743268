-- Fiscalization: the tables the fiscal numbering of commercial documents reads and
-- writes. The document modules own these tables and add their further columns with
-- ALTER TABLE ... ADD COLUMN IF NOT EXISTS; the tables are created here when missing.

CREATE TABLE IF NOT EXISTS FakturiranjeKlaseDokumenata (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext
);

CREATE TABLE IF NOT EXISTS FakturiranjeDokumenti (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext,
    KlasaID uuid REFERENCES FakturiranjeKlaseDokumenata (ID),
    FiskalnaOznakaBlagajne citext,
    RacuniZaPredujam kwbit,
    FiskalizacijaF2 kwbit
);

CREATE TABLE IF NOT EXISTS FakturiranjePoslovneJedinice (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    Naziv citext,
    FiskalnaOznakaPJ citext
);

CREATE TABLE IF NOT EXISTS FakturiranjeZaglavlja (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID),
    DokumentFakturiranjaID uuid REFERENCES FakturiranjeDokumenti (ID),
    Datum timestamp,
    Broj integer,
    Godina integer,
    Valuta timestamp,
    PoslovniPartnerID uuid,
    IznosUkupnoPotrazuje numeric(19,4)
);
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS DatumIzdavanja timestamp;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS FiskalniBroj integer;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS Zakljucen kwbit;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS eRacunEkstenzije citext;

-- The counting query of the fiscal numbering.
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_FiskalniBroj
    ON FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID, Zakljucen, DatumIzdavanja);

CREATE TABLE IF NOT EXISTS FakturiranjeStavke (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE,
    IzlazniIznos numeric(19,4),
    PorezNaDodanuVrijednostPosto numeric(19,4)
);
CREATE INDEX IF NOT EXISTS FakturiranjeStavke_ZaglavljeID ON FakturiranjeStavke (ZaglavljeID);

CREATE TABLE IF NOT EXISTS FakturiranjeRacuniOtpremnice (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RacunID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE,
    OtpremnicaID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS FakturiranjeVeze (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RacunID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE,
    NaTemeljuID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE
);
