-- The shared business functions around the till: day states and cash of the registers and
-- of cash-sales document kinds, payment columns of receipts, register numbers and floats,
-- A4 printers, the general-settings flags of the trigger test and of the till import, and
-- the update trigger that stamps the general settings. Tables are created only when missing
-- and columns added only when missing.

ALTER TABLE PostavkeOpce
    ADD COLUMN IF NOT EXISTS ProvjeravajTrigere kwbit,
    ADD COLUMN IF NOT EXISTS POSUvozTrenutnoAktivan kwbit,
    ADD COLUMN IF NOT EXISTS DialUp kwbit,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp;

\i funkcije/postavkeopceupdatetime.sql
DROP TRIGGER IF EXISTS PostavkeOpce_UpdateTime ON PostavkeOpce;
CREATE TRIGGER PostavkeOpce_UpdateTime BEFORE UPDATE ON PostavkeOpce
    FOR EACH ROW EXECUTE FUNCTION PostavkeOpceUpdateTime();

CREATE TABLE IF NOT EXISTS POSBlagajnaBlagajne (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
-- Oznaka is the register's number (a text column, as the code lists show it); the work
-- tables of interrupted receipts are named by it when it reads as a positive number.
ALTER TABLE POSBlagajnaBlagajne
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS PologBlagajne numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PologBlagajneEUR numeric(19, 4),
    ADD COLUMN IF NOT EXISTS POSRacunIspisiKaoHTML kwbit;

-- Day states: one row per business unit, register (or cash-sales document kind) and day.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['POSBlagajnaStatusiBlagajne', 'FakturiranjeStatusiBlagajne'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID),'
                       ' ADD COLUMN IF NOT EXISTS Datum timestamp,'
                       ' ADD COLUMN IF NOT EXISTS Zakljucena kwbit,'
                       ' ADD COLUMN IF NOT EXISTS GotovinaHRK numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS GotovinaEUR numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS IznosPologaHRK numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS IznosPologaEUR numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS IznosPologaNaKrajuHRK numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS IznosPologaNaKrajuEUR numeric(19, 4)', t);
    END LOOP;
END $$;
ALTER TABLE POSBlagajnaStatusiBlagajne
    ADD COLUMN IF NOT EXISTS POSBlagajnaID uuid REFERENCES POSBlagajnaBlagajne (ID);
ALTER TABLE FakturiranjeStatusiBlagajne
    ADD COLUMN IF NOT EXISTS DokumentID uuid REFERENCES FakturiranjeDokumenti (ID);
CREATE INDEX IF NOT EXISTS POSBlagajnaStatusiBlagajne_Dan
    ON POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum);
CREATE INDEX IF NOT EXISTS FakturiranjeStatusiBlagajne_Dan
    ON FakturiranjeStatusiBlagajne (PoslovnaJedinicaID, DokumentID, Datum);

-- Receipts: payments, work-order receipts, storno links; item amounts.
ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS Gotovina numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Cekovi numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Kartice numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Kredit numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Odgoda numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Ostalo numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosNaDokument numeric(19, 4),
    ADD COLUMN IF NOT EXISTS RNProizvodID uuid,
    ADD COLUMN IF NOT EXISTS StorniranoZaglavljeID uuid;
CREATE INDEX IF NOT EXISTS POSBlagajnaZaglavlja_Storno ON POSBlagajnaZaglavlja (StorniranoZaglavljeID);
ALTER TABLE POSBlagajnaStavke
    ADD COLUMN IF NOT EXISTS IzlazniIznos numeric(19, 4);
CREATE INDEX IF NOT EXISTS POSBlagajnaStavke_Zaglavlje ON POSBlagajnaStavke (ZaglavljeID);

-- Cash float of a cash-sales document kind.
ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS ProdajaPologBlagajne numeric(19, 4),
    ADD COLUMN IF NOT EXISTS ProdajaPologBlagajneEUR numeric(19, 4);

-- Goods: kitchen or bar, partner required on the till, unit of measure, services.
CREATE TABLE IF NOT EXISTS FakturiranjeJediniceMjere (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeJediniceMjere
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE FakturiranjeRoba
    ADD COLUMN IF NOT EXISTS NarudzbaProizvodnji kwbit,
    ADD COLUMN IF NOT EXISTS ObavezanUnosPoslovnogPartnera kwbit,
    ADD COLUMN IF NOT EXISTS JedinicaMjereID uuid REFERENCES FakturiranjeJediniceMjere (ID),
    ADD COLUMN IF NOT EXISTS Usluga kwbit;

-- A4 printers: numbered like the receipt printers, with margins and print flags.
CREATE TABLE IF NOT EXISTS POSPrinteriA4 (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSPrinteriA4
    ADD COLUMN IF NOT EXISTS Oznaka integer,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS NazivPrintera citext,
    ADD COLUMN IF NOT EXISTS MarginaLijevo integer,
    ADD COLUMN IF NOT EXISTS MarginaDesno integer,
    ADD COLUMN IF NOT EXISTS MarginaGore integer,
    ADD COLUMN IF NOT EXISTS MarginaDolje integer,
    ADD COLUMN IF NOT EXISTS PonistiFooter kwbit,
    ADD COLUMN IF NOT EXISTS NeVracajPostavkePrintera kwbit;
