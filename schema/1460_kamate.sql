-- Interest on late payment: the rate tables with their dated rates, the code lists of methods
-- and rate types, the user's period settings and the calculations with their invoices and
-- payments. Every object is added only when missing.

CREATE TABLE IF NOT EXISTS KamateMetode (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KamateMetode
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS KamateTipoviStopa (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KamateTipoviStopa
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS KamateStopeZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KamateStopeZaglavlja
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

-- A rate applies from OdDatuma up to the day before the next row's OdDatuma; Napomena names
-- the legal basis and the announcement of the rate.
CREATE TABLE IF NOT EXISTS KamateStopeStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KamateStopeStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES KamateStopeZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS Stopa numeric(19,6),
    ADD COLUMN IF NOT EXISTS TipID uuid REFERENCES KamateTipoviStopa (ID),
    ADD COLUMN IF NOT EXISTS MetodaID uuid REFERENCES KamateMetode (ID),
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE INDEX IF NOT EXISTS KamateStopeStavke_Zaglavlje ON KamateStopeStavke (ZaglavljeID, OdDatuma);

ALTER TABLE KamatePostavke
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS KamateZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KamateZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS Broj integer,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerNaziv citext,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerAdresa citext,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerMaticniBroj citext,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerTelefon citext,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerEMail citext,
    ADD COLUMN IF NOT EXISTS KontoID uuid,
    ADD COLUMN IF NOT EXISTS StopaID uuid REFERENCES KamateStopeZaglavlja (ID),
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS ObracunPDVa kwbit,
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'kamatezaglavlja_pdv_check') THEN
        ALTER TABLE KamateZaglavlja ADD CONSTRAINT KamateZaglavlja_PDV_check
            CHECK (ISNULL(ObracunPDVa, 0) = 0 OR PorezNaDodanuVrijednostID IS NOT NULL);
    END IF;
END $$;
CREATE INDEX IF NOT EXISTS KamateZaglavlja_RO_Datum ON KamateZaglavlja (RadnaOrganizacijaID, Datum);

CREATE TABLE IF NOT EXISTS KamateRacuni (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KamateRacuni
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES KamateZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS Valuta timestamp,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Iznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE INDEX IF NOT EXISTS KamateRacuni_Zaglavlje ON KamateRacuni (ZaglavljeID, RedniBroj);

CREATE TABLE IF NOT EXISTS KamateUplate (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KamateUplate
    ADD COLUMN IF NOT EXISTS RacunID uuid REFERENCES KamateRacuni (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS Iznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE INDEX IF NOT EXISTS KamateUplate_Racun ON KamateUplate (RacunID, RedniBroj);
