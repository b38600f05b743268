-- Contract price lists and contract rebates as their registers keep them: codes, names, audit
-- columns, the currency and promotion flags of a price-list item, the running number of a
-- rebate item. A rebate item names either goods or a classifier, never both.
ALTER TABLE FakturiranjeUgovorniCjenikZaglavlja
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE FakturiranjeUgovorniCjenikStavke
    ADD COLUMN IF NOT EXISTS ValutaID uuid,
    ADD COLUMN IF NOT EXISTS Akcija kwbit,
    ADD COLUMN IF NOT EXISTS BestBuy kwbit,
    ADD COLUMN IF NOT EXISTS PosebnaPonuda kwbit,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE INDEX IF NOT EXISTS FakturiranjeUgovorniCjenikZaglavlja_Partner
    ON FakturiranjeUgovorniCjenikZaglavlja (PoslovniPartnerID, PoslovnaJedinicaID);

ALTER TABLE FakturiranjeUgovorniRabatiZaglavlja
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE FakturiranjeUgovorniRabatiStavke
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE INDEX IF NOT EXISTS FakturiranjeUgovorniRabatiZaglavlja_Partner
    ON FakturiranjeUgovorniRabatiZaglavlja (PoslovniPartnerID, PoslovnaJedinicaID, Datum);

-- The staff's log-in and log-out records of the attendance card: one row per stay.
CREATE TABLE IF NOT EXISTS FakturiranjePrijavaOdjavaDjelatnika (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjePrijavaOdjavaDjelatnika
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS DjelatnikID uuid,
    ADD COLUMN IF NOT EXISTS Prijava timestamp,
    ADD COLUMN IF NOT EXISTS Odjava timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp;
CREATE INDEX IF NOT EXISTS FakturiranjePrijavaOdjavaDjelatnika_Prijava
    ON FakturiranjePrijavaOdjavaDjelatnika (Prijava);
