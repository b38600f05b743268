-- Contract rebates of a partner in a business unit, by goods or by classifier, dated; read by the
-- price parameters of generated output items where the sales module has not created them yet.
CREATE TABLE IF NOT EXISTS FakturiranjeUgovorniRabatiZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeUgovorniRabatiZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS Datum timestamp;
CREATE TABLE IF NOT EXISTS FakturiranjeUgovorniRabatiStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeUgovorniRabatiStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FakturiranjeUgovorniRabatiZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RobaID uuid,
    ADD COLUMN IF NOT EXISTS KlasifikatorID uuid,
    ADD COLUMN IF NOT EXISTS Rabat numeric(19, 4);
CREATE INDEX IF NOT EXISTS FakturiranjeUgovorniRabatiStavke_Zaglavlje ON FakturiranjeUgovorniRabatiStavke (ZaglavljeID);
