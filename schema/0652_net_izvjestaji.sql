-- The REST API server's sales overview and stock level: every column they read, added only
-- when missing (the tables belong to the sales, POS and goods modules).

ALTER TABLE POSBlagajnaStavke
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostPosto numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlazniIznos numeric(19,4);

ALTER TABLE FakturiranjeRoba
    ADD COLUMN IF NOT EXISTS KataloskaOznaka citext,
    ADD COLUMN IF NOT EXISTS BarCode citext,
    ADD COLUMN IF NOT EXISTS KlasifikatorID uuid,
    ADD COLUMN IF NOT EXISTS DobavljacID uuid,
    ADD COLUMN IF NOT EXISTS JedinicaMjereID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS Repromaterijal kwbit;

ALTER TABLE FakturiranjeJediniceMjere ADD COLUMN IF NOT EXISTS Oznaka citext;

ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS Ulazni kwbit,
    ADD COLUMN IF NOT EXISTS Izlazni kwbit,
    ADD COLUMN IF NOT EXISTS Dugovni kwbit,
    ADD COLUMN IF NOT EXISTS Potrazni kwbit,
    ADD COLUMN IF NOT EXISTS KlasaID uuid;

ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS DokumentFakturiranjaID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS StatusKnjizenjaID uuid,
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS Popust1 numeric(19,4),
    ADD COLUMN IF NOT EXISTS Popust2 numeric(19,4),
    ADD COLUMN IF NOT EXISTS Provizija numeric(19,4);

ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid,
    ADD COLUMN IF NOT EXISTS RobaID uuid,
    ADD COLUMN IF NOT EXISTS UlaznaKolicina numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaKolicina numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlaznaNabavnaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlaznaNabavnaCijenaIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaNabavnaCijenaIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS ProdajniIznosSPDVom numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlazniIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostPosto numeric(19,4);
CREATE INDEX IF NOT EXISTS FakturiranjeStavke_Zaglavlje ON FakturiranjeStavke (ZaglavljeID);

CREATE TABLE IF NOT EXISTS StatusiKnjizenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());

ALTER TABLE FakturiranjePoslovneJedinice ADD COLUMN IF NOT EXISTS RobnoPlanskiCjenikID uuid;

CREATE TABLE IF NOT EXISTS FakturiranjeUgovorniCjenikStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeUgovorniCjenikStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid,
    ADD COLUMN IF NOT EXISTS RobaID uuid,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS Cijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS Rabat numeric(19,4);
