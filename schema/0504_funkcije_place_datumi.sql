-- The shared payroll and date routines: payroll items with their wage kinds and payment
-- types, municipal surtax rates by date, prior service and workplace periods of employees,
-- and the access password of a business entity. Tables are created only when missing and
-- columns added only when missing.

CREATE TABLE IF NOT EXISTS NaloziVrsteOsobnihPrimanja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE NaloziVrsteOsobnihPrimanja
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS SifraOpisaPlacanja citext;

CREATE TABLE IF NOT EXISTS PlacaVrsteZarada (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaVrsteZarada
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS NaloziVrstaOsobnogPrimanjaID uuid REFERENCES NaloziVrsteOsobnihPrimanja (ID),
    ADD COLUMN IF NOT EXISTS ZasticenoOdOvrhe kwbit;

CREATE TABLE IF NOT EXISTS PlacaZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS Datum timestamp;
CREATE TABLE IF NOT EXISTS PlacaStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES PlacaZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS VrstaZaradeID uuid REFERENCES PlacaVrsteZarada (ID),
    ADD COLUMN IF NOT EXISTS NetoPlaca numeric(19, 4);
CREATE INDEX IF NOT EXISTS PlacaStavke_Zaglavlje ON PlacaStavke (ZaglavljeID);

CREATE TABLE IF NOT EXISTS OpcinePrirez (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE OpcinePrirez
    ADD COLUMN IF NOT EXISTS OpcinaID uuid,
    ADD COLUMN IF NOT EXISTS VaziOdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS PrirezPostotak numeric(19, 4);
CREATE INDEX IF NOT EXISTS OpcinePrirez_Opcina ON OpcinePrirez (OpcinaID, VaziOdDatuma);

CREATE TABLE IF NOT EXISTS KadrovskaDjelatnici (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatnici
    ADD COLUMN IF NOT EXISTS StazGodina integer,
    ADD COLUMN IF NOT EXISTS StazMjeseci integer,
    ADD COLUMN IF NOT EXISTS StazDana integer;
CREATE TABLE IF NOT EXISTS KadrovskaDjelatniciRadnaMjesta (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KadrovskaDjelatniciRadnaMjesta
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS NeUlaziURadniStaz kwbit;

ALTER TABLE RadneOrganizacije ADD COLUMN IF NOT EXISTS IdentifikacijaZaPristupPoslovnomSubjektu citext;
