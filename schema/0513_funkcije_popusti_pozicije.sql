-- Rebate groups (dated rows of percentages) and the group a partner's sales conditions name, in
-- the shape the sales master data gives them, for the partner discount of the till.
CREATE TABLE IF NOT EXISTS FakturiranjeRabatneSkupineZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeRabatneSkupineZaglavlja ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS FakturiranjeRabatneSkupineStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeRabatneSkupineStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FakturiranjeRabatneSkupineZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS Rabat1 double precision,
    ADD COLUMN IF NOT EXISTS Rabat2 double precision,
    ADD COLUMN IF NOT EXISTS Provizija double precision,
    ADD COLUMN IF NOT EXISTS PopustUzStavku double precision;
ALTER TABLE PoslovniPartneriUvjetiProdaje
    ADD COLUMN IF NOT EXISTS RabatnaSkupinaID uuid REFERENCES FakturiranjeRabatneSkupineZaglavlja (ID);
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS Naziv1 citext;

-- The moment of a header's last change, which the till's clock check compares with its own.
ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS UpdateTime timestamp;
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS UpdateTime timestamp;
