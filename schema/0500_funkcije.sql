-- The shared business functions: every table and column their routines read or write.
-- The document, price-list and goods modules own most of these tables; each table is
-- created here only when missing and every column is added only when missing, so the
-- order of the scripts that touch them does not matter.

-- Document classes and kinds.
CREATE TABLE IF NOT EXISTS FakturiranjeKlaseDokumenata (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeKlaseDokumenata
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Skladisno kwbit,
    ADD COLUMN IF NOT EXISTS Nabava kwbit,
    ADD COLUMN IF NOT EXISTS Prodaja kwbit,
    ADD COLUMN IF NOT EXISTS Proizvodnja kwbit;

CREATE TABLE IF NOT EXISTS FakturiranjeDokumenti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS KlasaID uuid REFERENCES FakturiranjeKlaseDokumenata (ID),
    ADD COLUMN IF NOT EXISTS Ulazni kwbit,
    ADD COLUMN IF NOT EXISTS Izlazni kwbit,
    ADD COLUMN IF NOT EXISTS Dugovni kwbit,
    ADD COLUMN IF NOT EXISTS Potrazni kwbit,
    ADD COLUMN IF NOT EXISTS Pozitivan kwbit,
    ADD COLUMN IF NOT EXISTS InterniPrijemniList kwbit,
    ADD COLUMN IF NOT EXISTS IzdatnicaRepromaterijala kwbit;

-- Posting statuses: one letter per state of a document.
CREATE TABLE IF NOT EXISTS StatusiKnjizenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE StatusiKnjizenja
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;

-- Receipt kinds of a business entity.
CREATE TABLE IF NOT EXISTS VrsteRacuna (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE VrsteRacuna ADD COLUMN IF NOT EXISTS Naziv citext;

-- Currencies and the periods of the home currency.
CREATE TABLE IF NOT EXISTS Valute (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE Valute
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS TroslovnaOznaka citext,
    ADD COLUMN IF NOT EXISTS BrojcanaOznaka citext;

CREATE TABLE IF NOT EXISTS ValuteTecajevi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ValuteTecajevi
    ADD COLUMN IF NOT EXISTS ValutaID uuid REFERENCES Valute (ID),
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS DoDatuma timestamp;

CREATE TABLE IF NOT EXISTS FakturiranjeTecajevi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeTecajevi
    ADD COLUMN IF NOT EXISTS ValutaID uuid REFERENCES Valute (ID),
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS Tecaj double precision;
CREATE INDEX IF NOT EXISTS FakturiranjeTecajevi_Valuta ON FakturiranjeTecajevi (ValutaID, Datum);

-- Tax headers and their rates by date.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['PoreziNaDodanuVrijednost', 'PoreziNaPotrosnju'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %sZaglavlja ADD COLUMN IF NOT EXISTS Oznaka citext,'
                       ' ADD COLUMN IF NOT EXISTS Naziv citext', t);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %1$sStavke'
                       ' ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES %1$sZaglavlja (ID) ON DELETE CASCADE,'
                       ' ADD COLUMN IF NOT EXISTS OdDatuma timestamp,'
                       ' ADD COLUMN IF NOT EXISTS Stopa double precision', t);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sStavke_Zaglavlje ON %1$sStavke (ZaglavljeID, OdDatuma)', t);
    END LOOP;
END $$;

-- Business units: how their prices are held.
ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS PoCijeniSaPDVom kwbit,
    ADD COLUMN IF NOT EXISTS PoNabavnojCijeni kwbit,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnju kwbit;

-- The plant-protection catalogue.
CREATE TABLE IF NOT EXISTS FisKatalog (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FisKatalog
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS KodUporabe citext;

-- Goods and services.
ALTER TABLE FakturiranjeRoba
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv2 citext,
    ADD COLUMN IF NOT EXISTS Naziv3 citext,
    ADD COLUMN IF NOT EXISTS BarCode citext,
    ADD COLUMN IF NOT EXISTS KataloskaOznaka citext,
    ADD COLUMN IF NOT EXISTS KlasifikatorID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostID uuid REFERENCES PoreziNaDodanuVrijednostZaglavlja (ID),
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuID uuid REFERENCES PoreziNaPotrosnjuZaglavlja (ID),
    ADD COLUMN IF NOT EXISTS KomisionaRoba kwbit,
    ADD COLUMN IF NOT EXISTS DobavljacID uuid,
    ADD COLUMN IF NOT EXISTS FisKatalogID uuid REFERENCES FisKatalog (ID);
CREATE INDEX IF NOT EXISTS FakturiranjeRoba_Oznaka ON FakturiranjeRoba (Oznaka);
CREATE INDEX IF NOT EXISTS FakturiranjeRoba_BarCode ON FakturiranjeRoba (BarCode);

-- Sales document headers and items.
ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS StatusKnjizenjaID uuid REFERENCES StatusiKnjizenja (ID),
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeIzdavanja timestamp,
    ADD COLUMN IF NOT EXISTS FisZastitniKodIzdavatelja citext,
    ADD COLUMN IF NOT EXISTS FisJIR citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp;
ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS RobaID uuid,
    ADD COLUMN IF NOT EXISTS UlaznaNabavnaCijena double precision,
    ADD COLUMN IF NOT EXISTS IzlaznaCijena double precision,
    ADD COLUMN IF NOT EXISTS IzlazniRabatPosto double precision,
    ADD COLUMN IF NOT EXISTS IzlaznaKolicina numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Popust1 double precision,
    ADD COLUMN IF NOT EXISTS Popust2 double precision,
    ADD COLUMN IF NOT EXISTS Provizija double precision;
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_Brojenje
    ON FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID, Datum);
CREATE INDEX IF NOT EXISTS FakturiranjeStavke_Roba ON FakturiranjeStavke (RobaID);

-- Till receipts.
CREATE TABLE IF NOT EXISTS POSBlagajnaZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID),
    ADD COLUMN IF NOT EXISTS DokumentFakturiranjaID uuid REFERENCES FakturiranjeDokumenti (ID),
    ADD COLUMN IF NOT EXISTS POSBlagajnaBlagajnaID uuid,
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS Broj integer,
    ADD COLUMN IF NOT EXISTS BrojPratecegDokumenta integer,
    ADD COLUMN IF NOT EXISTS StatusKnjizenjaID uuid REFERENCES StatusiKnjizenja (ID),
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeIzdavanja timestamp,
    ADD COLUMN IF NOT EXISTS FisZastitniKodIzdavatelja citext,
    ADD COLUMN IF NOT EXISTS FisJIR citext,
    ADD COLUMN IF NOT EXISTS FitoPotrebnaPrijavaProdaje kwbit,
    ADD COLUMN IF NOT EXISTS FitoPotvrdaPrijaveProdaje kwbit;
CREATE INDEX IF NOT EXISTS POSBlagajnaZaglavlja_Brojenje
    ON POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, POSBlagajnaBlagajnaID, Datum);
CREATE TABLE IF NOT EXISTS POSBlagajnaStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES POSBlagajnaZaglavlja (ID) ON DELETE CASCADE;

-- Headers and items of the three ledgers.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %sZaglavlja'
                       ' ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),'
                       ' ADD COLUMN IF NOT EXISTS DokumentKnjizenjaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS Datum timestamp,'
                       ' ADD COLUMN IF NOT EXISTS Broj integer', t);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sZaglavlja_Brojenje'
                       ' ON %1$sZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum)', t);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %1$sStavke'
                       ' ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES %1$sZaglavlja (ID) ON DELETE CASCADE', t);
    END LOOP;
END $$;

-- Sales and contract price lists.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['Prodajni', 'Ugovorni'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS Fakturiranje%sCjenikZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE Fakturiranje%sCjenikZaglavlja'
                       ' ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),'
                       ' ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID),'
                       ' ADD COLUMN IF NOT EXISTS ValutaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,'
                       ' ADD COLUMN IF NOT EXISTS Oznaka citext,'
                       ' ADD COLUMN IF NOT EXISTS Naziv citext,'
                       ' ADD COLUMN IF NOT EXISTS Datum timestamp,'
                       ' ADD COLUMN IF NOT EXISTS Vazeci kwbit', t);
        EXECUTE format('CREATE INDEX IF NOT EXISTS Fakturiranje%1$sCjenikZaglavlja_PJ'
                       ' ON Fakturiranje%1$sCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, Datum)', t);
        EXECUTE format('CREATE TABLE IF NOT EXISTS Fakturiranje%sCjenikStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE Fakturiranje%1$sCjenikStavke'
                       ' ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES Fakturiranje%1$sCjenikZaglavlja (ID) ON DELETE CASCADE,'
                       ' ADD COLUMN IF NOT EXISTS RobaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS RedniBroj integer,'
                       ' ADD COLUMN IF NOT EXISTS Cijena double precision,'
                       ' ADD COLUMN IF NOT EXISTS CijenaSPDV double precision,'
                       ' ADD COLUMN IF NOT EXISTS NabavnaCijena double precision,'
                       ' ADD COLUMN IF NOT EXISTS RUC double precision,'
                       ' ADD COLUMN IF NOT EXISTS Rabat double precision', t);
        EXECUTE format('CREATE INDEX IF NOT EXISTS Fakturiranje%1$sCjenikStavke_Roba'
                       ' ON Fakturiranje%1$sCjenikStavke (ZaglavljeID, RobaID, RedniBroj)', t);
    END LOOP;
END $$;
ALTER TABLE FakturiranjeProdajniCjenikStavke
    ADD COLUMN IF NOT EXISTS PrimkaID uuid,
    ADD COLUMN IF NOT EXISTS DatumPrimke timestamp;

-- Numbers handed out and not yet known to be used: one row per number and connection.
-- Nothing here outlives a server restart, so the table writes no log.
CREATE UNLOGGED TABLE IF NOT EXISTS FunkcijeRezervacijeBrojeva (
    Kljuc text NOT NULL,
    Broj bigint NOT NULL,
    Pid integer NOT NULL,
    PocetakSesije timestamptz,
    Vrijeme timestamptz NOT NULL DEFAULT clock_timestamp(),
    PRIMARY KEY (Kljuc, Broj)
);
CREATE INDEX IF NOT EXISTS FunkcijeRezervacijeBrojeva_Pid ON FunkcijeRezervacijeBrojeva (Pid);

\i funkcije/funkcijesljedecibroj.sql
