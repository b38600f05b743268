-- Payment orders: the orders of the business entities, their templates and the registry of
-- payment descriptions (purpose codes). Every object is added only when missing.

CREATE TABLE IF NOT EXISTS NaloziOpisiPlacanja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE NaloziOpisiPlacanja
    ADD COLUMN IF NOT EXISTS Sifra citext,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS Nalozi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE Nalozi
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS Hitnost citext,
    ADD COLUMN IF NOT EXISTS Valuta citext,
    ADD COLUMN IF NOT EXISTS Iznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS RORacunID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS PPRacunID uuid,
    ADD COLUMN IF NOT EXISTS PPZiroRacun citext,
    ADD COLUMN IF NOT EXISTS ModelZaduzenja citext,
    ADD COLUMN IF NOT EXISTS PozivNaBrojZaduzenja citext,
    ADD COLUMN IF NOT EXISTS ModelOdobrenja citext,
    ADD COLUMN IF NOT EXISTS PozivNaBrojOdobrenja citext,
    ADD COLUMN IF NOT EXISTS Sifra citext,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS DatumRacuna timestamp,
    ADD COLUMN IF NOT EXISTS Placeno kwbit,
    ADD COLUMN IF NOT EXISTS Ispisano kwbit,
    ADD COLUMN IF NOT EXISTS NeIspisujZiroRacunRO kwbit,
    ADD COLUMN IF NOT EXISTS RONaziv1 citext,
    ADD COLUMN IF NOT EXISTS RONaziv2 citext,
    ADD COLUMN IF NOT EXISTS ROAdresa citext,
    ADD COLUMN IF NOT EXISTS ROPosta citext,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerPlatiteljId uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerPlatiteljZiro citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE INDEX IF NOT EXISTS Nalozi_RO_Datum ON Nalozi (RadnaOrganizacijaID, Datum);

CREATE TABLE IF NOT EXISTS NaloziPredlosci (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE NaloziPredlosci
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Hitnost citext,
    ADD COLUMN IF NOT EXISTS Valuta citext,
    ADD COLUMN IF NOT EXISTS Iznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS RORacunID uuid,
    ADD COLUMN IF NOT EXISTS NeIspisujZiroRacunRO kwbit,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS PPRacunID uuid,
    ADD COLUMN IF NOT EXISTS PPZiroRacun citext,
    ADD COLUMN IF NOT EXISTS ModelZaduzenja citext,
    ADD COLUMN IF NOT EXISTS PozivNaBrojZaduzenja citext,
    ADD COLUMN IF NOT EXISTS ModelOdobrenja citext,
    ADD COLUMN IF NOT EXISTS PozivNaBrojOdobrenja citext,
    ADD COLUMN IF NOT EXISTS Sifra citext,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS DatumRacuna timestamp,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE UNIQUE INDEX IF NOT EXISTS NaloziPredlosci_Naziv ON NaloziPredlosci (Naziv);

