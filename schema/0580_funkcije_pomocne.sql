-- Shared business functions: the mail settings of the sender, the references of advance
-- payments, card-terminal transactions and the accommodation units of the reception with
-- their guests and statuses. Other modules own most of these tables; each is created here
-- only when missing and every column is added only when missing.

ALTER TABLE PostavkeOpce
    ADD COLUMN IF NOT EXISTS EMailServer citext,
    ADD COLUMN IF NOT EXISTS EMail_SMTP_Port integer,
    ADD COLUMN IF NOT EXISTS EMail_SMTP_Secure kwbit,
    ADD COLUMN IF NOT EXISTS EMail_User citext,
    ADD COLUMN IF NOT EXISTS EMail_Pass citext,
    ADD COLUMN IF NOT EXISTS EMailAdresa citext,
    ADD COLUMN IF NOT EXISTS RecepcijaNoviPrikazStatusaSoba kwbit;

-- Advance-payment invoices linked to a document.
ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS RacuniZaPredujam kwbit;
CREATE TABLE IF NOT EXISTS FakturiranjeZaglavljaReference (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeZaglavljaReference
    ADD COLUMN IF NOT EXISTS TemeljniDokumentID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RacunID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE;
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavljaReference_Temeljni
    ON FakturiranjeZaglavljaReference (TemeljniDokumentID);

-- One row per card-terminal transaction of a till receipt.
CREATE TABLE IF NOT EXISTS POSBlagajnaZaglavljaPaymentPOS (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaZaglavljaPaymentPOS
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES POSBlagajnaZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS Status citext,
    ADD COLUMN IF NOT EXISTS NazivTerminala citext,
    ADD COLUMN IF NOT EXISTS EMVANaziv citext;

-- Accommodation units (business partners) with their status, and their guests.
CREATE TABLE IF NOT EXISTS PoslovniPartneriStatusi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PoslovniPartneriStatusi
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS UpdateStatusNakonPrijave kwbit,
    ADD COLUMN IF NOT EXISTS UpdateStatusNakonOdjave kwbit;
ALTER TABLE PoslovniPartneri
    ADD COLUMN IF NOT EXISTS PoslovniPartneriStatusiID uuid REFERENCES PoslovniPartneriStatusi (ID);
CREATE TABLE IF NOT EXISTS PoslovniPartneriKontakti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PoslovniPartneriKontakti
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid REFERENCES PoslovniPartneri (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS Ime citext,
    ADD COLUMN IF NOT EXISTS Prezime citext,
    ADD COLUMN IF NOT EXISTS SmjestajOdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS SmjestajDoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS BoravakDoDatuma timestamp;
CREATE INDEX IF NOT EXISTS PoslovniPartneriKontakti_Partner ON PoslovniPartneriKontakti (PoslovniPartnerID);

-- The last hour at which a till may still post with yesterday's date.
ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS POSZadnjiSatZaIzdavanjeRacunaSljedecegDana integer;

-- Print variant of the HTML receipt and the small print of the rate, per till.
ALTER TABLE POSBlagajnaBlagajne
    ADD COLUMN IF NOT EXISTS VarijantaIspisaHtmlRacuna integer,
    ADD COLUMN IF NOT EXISTS IspisTecajaManjimSlovima kwbit;

-- The three ledgers share one table pattern: vouchers, their lines and kinds, and the
-- received- and issued-invoice book entries of the lines.
CREATE TABLE IF NOT EXISTS OpisiDokumenataKnjizenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE OpisiDokumenataKnjizenja ADD COLUMN IF NOT EXISTS Naziv citext;
DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sDokumentiKnjizenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %sDokumentiKnjizenja ADD COLUMN IF NOT EXISTS Naziv citext,'
                       ' ADD COLUMN IF NOT EXISTS OpisDokumentaKnjizenjaID uuid REFERENCES OpisiDokumenataKnjizenja (ID)', p);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %1$sZaglavlja'
                       ' ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),'
                       ' ADD COLUMN IF NOT EXISTS DokumentKnjizenjaID uuid REFERENCES %1$sDokumentiKnjizenja (ID),'
                       ' ADD COLUMN IF NOT EXISTS Broj integer,'
                       ' ADD COLUMN IF NOT EXISTS Datum timestamp,'
                       ' ADD COLUMN IF NOT EXISTS Godina integer', p);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %1$sStavke'
                       ' ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES %1$sZaglavlja (ID) ON DELETE CASCADE,'
                       ' ADD COLUMN IF NOT EXISTS Opis citext,'
                       ' ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sStavke_Zaglavlje ON %1$sStavke (ZaglavljeID)', p);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sURA (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %1$sURA ADD COLUMN IF NOT EXISTS StavkaID uuid REFERENCES %1$sStavke (ID) ON DELETE CASCADE,'
                       ' ADD COLUMN IF NOT EXISTS RbrKnjigeURA integer', p);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sIRA (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %1$sIRA ADD COLUMN IF NOT EXISTS StavkaID uuid REFERENCES %1$sStavke (ID) ON DELETE CASCADE,'
                       ' ADD COLUMN IF NOT EXISTS RbrKnjigeIRA integer', p);
    END LOOP;
END $$;

-- Goods attributes: attributes with their values, the attributes of a classifier, and the
-- quantities of a document line per value.
CREATE TABLE IF NOT EXISTS FakturiranjeAtributi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeAtributi ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS FakturiranjeAtributiStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeAtributiStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FakturiranjeAtributi (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS Vrijednost citext;
CREATE TABLE IF NOT EXISTS FakturiranjeKlasifikatori (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeKlasifikatori ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS FakturiranjeKlasifikatoriAtributi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeKlasifikatoriAtributi
    ADD COLUMN IF NOT EXISTS KlasifikatorID uuid REFERENCES FakturiranjeKlasifikatori (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS AtributID uuid REFERENCES FakturiranjeAtributi (ID) ON DELETE CASCADE;
CREATE TABLE IF NOT EXISTS FakturiranjeStavkeAtributi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeStavkeAtributi
    ADD COLUMN IF NOT EXISTS StavkaID uuid REFERENCES FakturiranjeStavke (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS AtributID uuid REFERENCES FakturiranjeAtributi (ID),
    ADD COLUMN IF NOT EXISTS AtributStavkaID uuid REFERENCES FakturiranjeAtributiStavke (ID),
    ADD COLUMN IF NOT EXISTS Kolicina numeric(19,4);
CREATE INDEX IF NOT EXISTS FakturiranjeStavkeAtributi_Stavka ON FakturiranjeStavkeAtributi (StavkaID);
