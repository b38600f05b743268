-- Hotel reception lives on the shared partner tables: a room is a business partner marked as an
-- accommodation unit, every reservation, stay and registered guest is a contact row of that room.
-- This script gives those tables the reception's columns, the room statuses their pictures and
-- flags, the accommodation price list and the tourist agencies, and makes the database refuse two
-- reservations of one room for the same night.

ALTER TABLE PoslovniPartneri
    ADD COLUMN IF NOT EXISTS eVisitorSifraObjekta citext,
    ADD COLUMN IF NOT EXISTS PartnerWebOznaka citext;

ALTER TABLE PoslovniPartneriStatusi
    ADD COLUMN IF NOT EXISTS Ikona citext,
    ADD COLUMN IF NOT EXISTS StatusZaCiscenje kwbit,
    ADD COLUMN IF NOT EXISTS OpisStatusaZaCiscenje citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext,
    ADD COLUMN IF NOT EXISTS InsertServer citext,
    ADD COLUMN IF NOT EXISTS UpdateServer citext;
CREATE UNIQUE INDEX IF NOT EXISTS PoslovniPartneriStatusi_Naziv ON PoslovniPartneriStatusi (Naziv);

CREATE TABLE IF NOT EXISTS TuristickeAgencije (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE TuristickeAgencije
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Aktivna kwbit,
    ADD COLUMN IF NOT EXISTS Adresa citext,
    ADD COLUMN IF NOT EXISTS Mjesto citext,
    ADD COLUMN IF NOT EXISTS DrzavaID uuid REFERENCES Drzave (ID),
    ADD COLUMN IF NOT EXISTS PravnaOsoba kwbit,
    ADD COLUMN IF NOT EXISTS PorezniBroj citext,
    ADD COLUMN IF NOT EXISTS VatNumber citext;

ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS IznosBoravisnePristojbe numeric(19, 4),
    ADD COLUMN IF NOT EXISTS RezervacijeUslugaID uuid REFERENCES FakturiranjeRoba (ID) ON DELETE SET NULL,
    ADD COLUMN IF NOT EXISTS AutomatskaOdjavaTurista kwbit;

ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS AutoeVisitorPrijava kwbit;

-- The accommodation price list: a unit's periods, each with the price of a room and service.
CREATE TABLE IF NOT EXISTS FakturiranjeCjenikZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeCjenikZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID),
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS DatumOd timestamp,
    ADD COLUMN IF NOT EXISTS DatumDo timestamp,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user;
CREATE TABLE IF NOT EXISTS FakturiranjeCjenikStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeCjenikStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FakturiranjeCjenikZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid REFERENCES PoslovniPartneri (ID),
    ADD COLUMN IF NOT EXISTS RobaID uuid REFERENCES FakturiranjeRoba (ID),
    ADD COLUMN IF NOT EXISTS Cijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaSPDV numeric(19, 4),
    ADD COLUMN IF NOT EXISTS ValutaID uuid REFERENCES FakturiranjeValute (ID),
    ADD COLUMN IF NOT EXISTS Rabat numeric(19, 4);
CREATE INDEX IF NOT EXISTS FakturiranjeCjenikStavke_Zaglavlje ON FakturiranjeCjenikStavke (ZaglavljeID);

-- The stay columns of a contact row.
ALTER TABLE PoslovniPartneriKontakti
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID),
    ADD COLUMN IF NOT EXISTS SrednjeIme citext,
    ADD COLUMN IF NOT EXISTS Rezervacija citext,
    ADD COLUMN IF NOT EXISTS DatumRezervacije timestamp,
    ADD COLUMN IF NOT EXISTS BrojOsoba integer,
    ADD COLUMN IF NOT EXISTS VrstaUslugeID uuid REFERENCES FakturiranjeRoba (ID) ON DELETE SET NULL,
    ADD COLUMN IF NOT EXISTS JedinicnaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PopustPosto numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Cijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaUValuti numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaValutaID uuid REFERENCES FakturiranjeValute (ID),
    ADD COLUMN IF NOT EXISTS CijenaTecajIznos numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PostotakZaCjenuSmjestaja numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosPredujma numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PredujamUValuti numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PredujamValutaID uuid REFERENCES FakturiranjeValute (ID),
    ADD COLUMN IF NOT EXISTS PredujamTecajIznos numeric(19, 6),
    ADD COLUMN IF NOT EXISTS TuristickaAgencijaID uuid REFERENCES TuristickeAgencije (ID),
    ADD COLUMN IF NOT EXISTS SmjestajPlacaAgencija kwbit,
    ADD COLUMN IF NOT EXISTS RecepcijaOpis citext,
    ADD COLUMN IF NOT EXISTS RezervacijeBoja citext,
    ADD COLUMN IF NOT EXISTS RacunZaSmjestaj kwbit,
    ADD COLUMN IF NOT EXISTS Odjavljen kwbit,
    ADD COLUMN IF NOT EXISTS KnjigaGostijuDatum timestamp,
    ADD COLUMN IF NOT EXISTS KnjigaGostijuRedniBroj integer,
    ADD COLUMN IF NOT EXISTS Spol citext,
    ADD COLUMN IF NOT EXISTS DatumRodjenja timestamp,
    ADD COLUMN IF NOT EXISTS MjestoRodjenja citext,
    ADD COLUMN IF NOT EXISTS DrzavaRodjenjaID uuid REFERENCES Drzave (ID),
    ADD COLUMN IF NOT EXISTS DrzavljanstvoID uuid REFERENCES Drzave (ID),
    ADD COLUMN IF NOT EXISTS DrzavaPrebivalistaID uuid REFERENCES Drzave (ID),
    ADD COLUMN IF NOT EXISTS MjestoPrebivalista citext,
    ADD COLUMN IF NOT EXISTS AdresaPrebivalista citext,
    ADD COLUMN IF NOT EXISTS BrojOsobnogDokumenta citext,
    ADD COLUMN IF NOT EXISTS DatumUlaskaUEU timestamp,
    ADD COLUMN IF NOT EXISTS eVisitorID uuid,
    ADD COLUMN IF NOT EXISTS eVisitorDatumVrijemePrijave timestamp,
    ADD COLUMN IF NOT EXISTS eVisitorDatumVrijemeOdjave timestamp,
    ADD COLUMN IF NOT EXISTS RazlogPonistenjaPrijave citext,
    ADD COLUMN IF NOT EXISTS RacunPristojbaStavkaID uuid,
    ADD COLUMN IF NOT EXISTS RacunPredujamStavkaID uuid,
    ADD COLUMN IF NOT EXISTS KontaktWebOznaka citext,
    ADD COLUMN IF NOT EXISTS KontaktWebOznakaGosta citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE PoslovniPartneriKontakti
    ALTER COLUMN InsertTime SET DEFAULT localtimestamp,
    ALTER COLUMN InsertUser SET DEFAULT session_user;
CREATE INDEX IF NOT EXISTS PoslovniPartneriKontakti_Rezervacija ON PoslovniPartneriKontakti (Rezervacija);
CREATE INDEX IF NOT EXISTS PoslovniPartneriKontakti_Smjestaj
    ON PoslovniPartneriKontakti (SmjestajOdDatuma, SmjestajDoDatuma);

\i recepcija/trgkontaktipodacipromjene.sql
DROP TRIGGER IF EXISTS PoslovniPartneriKontakti_promjena ON PoslovniPartneriKontakti;
CREATE TRIGGER PoslovniPartneriKontakti_promjena BEFORE UPDATE ON PoslovniPartneriKontakti
    FOR EACH ROW EXECUTE FUNCTION trgKontaktiPodaciPromjene();

-- One room, one reservation a night: two reservation rows (a mark and a share of the price) of
-- one room whose nights meet are refused unless they belong to the same reservation (its further
-- rooms and guests). The nights run from the arrival day to the day before departure, so a
-- departure and the next arrival share a day; the database holds it against every workstation.
CREATE EXTENSION IF NOT EXISTS btree_gist;
ALTER TABLE PoslovniPartneriKontakti DROP CONSTRAINT IF EXISTS PoslovniPartneriKontakti_nocenja;
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT PoslovniPartneriKontakti_nocenja
    EXCLUDE USING gist (
        PoslovniPartnerID WITH =,
        (lower(Rezervacija::text)) WITH <>,
        tsrange(date_trunc('day', SmjestajOdDatuma), date_trunc('day', SmjestajDoDatuma), '[)') WITH &&)
    WHERE (Rezervacija IS NOT NULL AND PostotakZaCjenuSmjestaja > 0
           AND SmjestajOdDatuma IS NOT NULL AND SmjestajDoDatuma IS NOT NULL
           AND SmjestajDoDatuma >= SmjestajOdDatuma);

-- The room statuses a new installation starts with.
INSERT INTO PoslovniPartneriStatusi (Oznaka, Naziv, UpdateStatusNakonPrijave, UpdateStatusNakonOdjave,
                                     StatusZaCiscenje, OpisStatusaZaCiscenje)
SELECT v.Oznaka, v.Naziv, v.NakonPrijave, v.NakonOdjave, v.ZaCiscenje, v.Opis
  FROM (VALUES ('c', 'Čisto', 0, 0, 0, NULL),
               ('p', 'Zauzeto', 1, 0, 0, NULL),
               ('z', 'Za čišćenje', 0, 0, 1, 'Čišćenje'),
               ('g', 'Generalno čišćenje', 0, 1, 1, 'Generalno čišćenje'),
               ('v', 'Van upotrebe', 0, 0, 0, NULL)) v(Oznaka, Naziv, NakonPrijave, NakonOdjave, ZaCiscenje, Opis)
 WHERE NOT EXISTS (SELECT 1 FROM PoslovniPartneriStatusi s WHERE s.Naziv = v.Naziv);

-- Reception's tables are written by the users with reception's rights; the contacts stay the
-- partner register's as well, which the tabs of the modules below open (their users keep the
-- partners and their contact persons). The registry of the modules' tables (4850) is made here
-- already when this script runs first.
CREATE TABLE IF NOT EXISTS ModuliTablice (
    Tablica citext NOT NULL,
    Modul citext NOT NULL DEFAULT '',
    VazniPodaci boolean NOT NULL DEFAULT false,
    PRIMARY KEY (Tablica, Modul)
);
CREATE TABLE IF NOT EXISTS ModuliTabliceStupci (
    Tablica citext NOT NULL,
    Stupac citext NOT NULL,
    PRIMARY KEY (Tablica, Stupac)
);
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('PoslovniPartneriKontakti', 'Recepcija', false),
    ('PoslovniPartneriKontakti', 'Prodaja', false),
    ('PoslovniPartneriKontakti', 'POS blagajna', false),
    ('PoslovniPartneriKontakti', 'Glavna blagajna', false),
    ('PoslovniPartneriKontakti', 'Nabava', false),
    ('PoslovniPartneriKontakti', 'Skladišno poslovanje', false),
    ('PoslovniPartneriKontakti', 'Proizvodnja', false),
    ('PoslovniPartneriKontakti', 'Financijsko knjigovodstvo', false),
    ('PoslovniPartneriKontakti', 'Neprofitno knjigovodstvo', false),
    ('PoslovniPartneriKontakti', 'Knjigovodstvo obrtnika', false),
    ('PoslovniPartneriKontakti', 'Kamate', false),
    ('PoslovniPartneriKontakti', 'Nalozi za plaćanje', false),
    ('PoslovniPartneriKontakti', 'Uredsko poslovanje', false),
    ('PoslovniPartneriStatusi', 'Recepcija', false),
    ('TuristickeAgencije', 'Recepcija', false),
    ('FakturiranjeCjenikZaglavlja', 'Recepcija', false),
    ('FakturiranjeCjenikStavke', 'Recepcija', false)
ON CONFLICT DO NOTHING;
-- A document line deleted in any document window releases the stays it billed.
INSERT INTO ModuliTabliceStupci (Tablica, Stupac) VALUES
    ('PoslovniPartneriKontakti', 'RacunSmjestajStavkaID'),
    ('PoslovniPartneriKontakti', 'RacunPristojbaStavkaID'),
    ('PoslovniPartneriKontakti', 'RacunPredujamStavkaID')
ON CONFLICT DO NOTHING;
