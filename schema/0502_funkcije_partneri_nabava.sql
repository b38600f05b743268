-- The shared business functions around partners and purchase prices: sales conditions of a
-- partner (limits), the account watched for a partner's open items, the general-ledger items
-- with their links and VAT-book due dates, and the records of purchase-price costing.
-- Tables are created only when missing and columns added only when missing.

CREATE TABLE IF NOT EXISTS PoslovniPartneri (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PoslovniPartneri
    ADD COLUMN IF NOT EXISTS Naziv1 citext,
    ADD COLUMN IF NOT EXISTS RobnoOtvoreneStavkeZaPPKontoID uuid;

CREATE TABLE IF NOT EXISTS PoslovniPartneriUvjetiProdaje (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PoslovniPartneriUvjetiProdaje
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid REFERENCES PoslovniPartneri (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS OdobreniLimit numeric(19, 4),
    ADD COLUMN IF NOT EXISTS OdobreniLimitNaDokument numeric(19, 4),
    ADD COLUMN IF NOT EXISTS OdobreniBrojNeplacenihRacunaNaDokument integer;
CREATE INDEX IF NOT EXISTS PoslovniPartneriUvjetiProdaje_Partner
    ON PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma);

ALTER TABLE RadneOrganizacije
    ADD COLUMN IF NOT EXISTS RobnoOtvoreneStavkeZaPPProvjeri kwbit,
    ADD COLUMN IF NOT EXISTS RobnoOtvoreneStavkeZaPPKontoID uuid,
    ADD COLUMN IF NOT EXISTS RobnoNeObradjujNabavnuCijenuAutomatski kwbit;

ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS Potrazni kwbit;
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_Partner ON FakturiranjeZaglavlja (PoslovniPartnerID);

-- Chart of accounts and posting document kinds.
CREATE TABLE IF NOT EXISTS KontniPlan (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KontniPlan
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS Konto citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS TipoviDokumenataKnjizenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE TipoviDokumenataKnjizenja ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS FinancijskoDokumentiKnjizenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoDokumentiKnjizenja
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS TipDokumentaKnjizenjaID uuid REFERENCES TipoviDokumenataKnjizenja (ID);

-- General-ledger items: amounts, open amounts, account and partner.
ALTER TABLE FinancijskoStavke
    ADD COLUMN IF NOT EXISTS KontoID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS Dugovni numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Potrazni numeric(19, 4),
    ADD COLUMN IF NOT EXISTS DugovniOtvoren numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PotrazniOtvoren numeric(19, 4);
CREATE INDEX IF NOT EXISTS FinancijskoStavke_Partner ON FinancijskoStavke (PoslovniPartnerID, KontoID);

-- Links between two items (closing of open items).
CREATE TABLE IF NOT EXISTS FinancijskoVeze (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoVeze
    ADD COLUMN IF NOT EXISTS Stavka1ID uuid,
    ADD COLUMN IF NOT EXISTS Stavka2ID uuid,
    ADD COLUMN IF NOT EXISTS Iznos1 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Iznos2 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Iks kwbit;
CREATE INDEX IF NOT EXISTS FinancijskoVeze_Stavka1 ON FinancijskoVeze (Stavka1ID);
CREATE INDEX IF NOT EXISTS FinancijskoVeze_Stavka2 ON FinancijskoVeze (Stavka2ID);

-- VAT-book rows of an item, with its due date.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FinancijskoIRA', 'FinancijskoURA'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %s ADD COLUMN IF NOT EXISTS StavkaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS DatumValute timestamp', t);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_Stavka ON %1$s (StavkaID)', t);
    END LOOP;
END $$;

-- Purchase-price costing: receipt lines consumed by each issue line.
ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS UlaznaKolicina numeric(19, 4),
    ADD COLUMN IF NOT EXISTS StanjeNabavno numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IzlaznaNabavnaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IzlaznaNabavnaCijenaIznos numeric(19, 4);
CREATE TABLE IF NOT EXISTS FakturiranjeNabavnaCijena (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeNabavnaCijena
    ADD COLUMN IF NOT EXISTS RobaID uuid,
    ADD COLUMN IF NOT EXISTS FakturiranjeIzlazID uuid,
    ADD COLUMN IF NOT EXISTS FakturiranjeUlazID uuid,
    ADD COLUMN IF NOT EXISTS NabavnaCijena double precision,
    ADD COLUMN IF NOT EXISTS Kolicina double precision;
CREATE INDEX IF NOT EXISTS FakturiranjeNabavnaCijena_Izlaz ON FakturiranjeNabavnaCijena (FakturiranjeIzlazID);
CREATE INDEX IF NOT EXISTS FakturiranjeNabavnaCijena_Ulaz ON FakturiranjeNabavnaCijena (FakturiranjeUlazID);
CREATE INDEX IF NOT EXISTS FakturiranjeStavke_Nabavno ON FakturiranjeStavke (RobaID) WHERE StanjeNabavno <> 0;
