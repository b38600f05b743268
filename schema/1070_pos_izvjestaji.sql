-- What the POS reports and the documents from POS sales read of issued receipts and their
-- master data. Other modules may have added some of these columns first; each is added only
-- when missing.

CREATE TABLE IF NOT EXISTS POSBlagajnaSmjene (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaSmjene
    ADD COLUMN IF NOT EXISTS Oznaka integer,
    ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS PoslovniPartneriKontakti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PoslovniPartneriKontakti
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS OrganizacijskaJedinica citext;
CREATE TABLE IF NOT EXISTS POSBlagajnaStavkeSerijskiBrojevi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaStavkeSerijskiBrojevi
    ADD COLUMN IF NOT EXISTS StavkaID uuid,
    ADD COLUMN IF NOT EXISTS SerijskiBroj citext,
    ADD COLUMN IF NOT EXISTS Kolicina numeric(19,4);

ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS POSBlagajnaBlagajnaID uuid,
    ADD COLUMN IF NOT EXISTS DokumentFakturiranjaID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerKontaktID uuid,
    ADD COLUMN IF NOT EXISTS PosBlagajnaSmjenaID uuid,
    ADD COLUMN IF NOT EXISTS RNProizvodID uuid,
    ADD COLUMN IF NOT EXISTS Broj integer,
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeIzdavanja timestamp,
    ADD COLUMN IF NOT EXISTS Opis1 citext,
    ADD COLUMN IF NOT EXISTS Opis2 citext,
    ADD COLUMN IF NOT EXISTS Opis3 citext,
    ADD COLUMN IF NOT EXISTS Opis5 citext,
    ADD COLUMN IF NOT EXISTS Opis6 citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp;
ALTER TABLE POSBlagajnaStavke
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuPosto numeric(19,4),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaIznos numeric(19,4);
ALTER TABLE FakturiranjeKartice
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Provizija numeric(19,4);

-- The reports read a period of receipts of one business entity, and the lines of those receipts.
CREATE INDEX IF NOT EXISTS POSBlagajnaZaglavlja_RODatum ON POSBlagajnaZaglavlja (RadnaOrganizacijaID, Datum);
CREATE INDEX IF NOT EXISTS POSBlagajnaStavke_Zaglavlje ON POSBlagajnaStavke (ZaglavljeID);
CREATE INDEX IF NOT EXISTS POSBlagajnaStavkeSerijskiBrojevi_Stavka ON POSBlagajnaStavkeSerijskiBrojevi (StavkaID);
