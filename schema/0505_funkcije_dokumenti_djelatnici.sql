-- The shared checks of goods documents and employees: stock per unit and year, the incoming
-- numbers of purchase and stock receipts, the data-exchange stamps of documents, the server
-- name of this installation, employees' card identifiers and the facsimile on a document.
-- Tables are created only when missing and columns added only when missing.

CREATE TABLE IF NOT EXISTS FakturiranjeStanje (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeStanje
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS RobaID uuid,
    ADD COLUMN IF NOT EXISTS Godina integer,
    ADD COLUMN IF NOT EXISTS Stanje numeric(19, 4);
CREATE INDEX IF NOT EXISTS FakturiranjeStanje_Roba
    ON FakturiranjeStanje (RobaID, PoslovnaJedinicaID, Godina, RadnaOrganizacijaID);

ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS URBroj citext,
    ADD COLUMN IF NOT EXISTS UlazniDokumentID uuid,
    ADD COLUMN IF NOT EXISTS UlazniDokumentBroj citext,
    ADD COLUMN IF NOT EXISTS InsertServer citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS Faksimil_Ispisi kwbit,
    ADD COLUMN IF NOT EXISTS Faksimil_DatumUkljucenja timestamp,
    ADD COLUMN IF NOT EXISTS Faksimil_DjelatnikID uuid;
ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS InsertServer citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp;
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_UlazniBroj
    ON FakturiranjeZaglavlja (DokumentFakturiranjaID, PoslovniPartnerID, UlazniDokumentBroj);

ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS StrogaKontrolaPrijenosaPodataka kwbit,
    ADD COLUMN IF NOT EXISTS StrogaKontrolaUpdateServer kwbit,
    ADD COLUMN IF NOT EXISTS KlijentPoslao timestamp;

CREATE TABLE IF NOT EXISTS PostavkeServer (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PostavkeServer ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE TABLE IF NOT EXISTS FakturiranjeDjelatnici (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeDjelatnici
    ADD COLUMN IF NOT EXISTS Ime citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Identifikator citext,
    ADD COLUMN IF NOT EXISTS IdentifikatorMagnetni citext,
    ADD COLUMN IF NOT EXISTS NijeAktivan kwbit,
    ADD COLUMN IF NOT EXISTS Faksimil_LozinkaZaUkljucenje citext,
    ADD COLUMN IF NOT EXISTS Faksimil_SlikaPotpisa citext;
