-- The office registry: registry books, classes and dossiers (a business entity's own), statuses,
-- urgencies and access levels; the cases filed in a book (UredskoPredmetiZaglavlja) with their acts
-- (UredskoPredmetiStavke), and the work orders, attachments and linked cases the case listing
-- reads. The class year of a case is the year of its date (stored, for the numbering and the
-- listing's order); the database fills the audit columns.

CREATE TABLE IF NOT EXISTS UredskoKnjige (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext CHECK (length(Naziv) <= 50),
    KlasaPrefiks citext CHECK (length(KlasaPrefiks) <= 50));

CREATE TABLE IF NOT EXISTS UredskoKlase (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    Oznaka citext CHECK (length(Oznaka) <= 50),
    Naziv citext CHECK (length(Naziv) <= 50));

CREATE TABLE IF NOT EXISTS UredskoStatusi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext CHECK (length(Naziv) <= 50));

CREATE TABLE IF NOT EXISTS UredskoHitnosti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext CHECK (length(Naziv) <= 50));

CREATE TABLE IF NOT EXISTS UredskoPristupiInformacijama (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext CHECK (length(Naziv) <= 50),
    Razina integer);

CREATE TABLE IF NOT EXISTS UredskoDosjei (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    Oznaka citext CHECK (length(Oznaka) <= 50),
    Naziv citext CHECK (length(Naziv) <= 50),
    PoslovniPartnerID uuid REFERENCES PoslovniPartneri (ID));

CREATE TABLE IF NOT EXISTS UredskoPredmetiZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    KnjigaID uuid REFERENCES UredskoKnjige (ID),
    RadnaOrganizacijaID uuid NOT NULL REFERENCES RadneOrganizacije (ID),
    Datum timestamp,
    Broj integer,
    KlasaID uuid REFERENCES UredskoKlase (ID),
    KlasaGodina integer GENERATED ALWAYS AS (EXTRACT(YEAR FROM Datum)::integer) STORED,
    DosjeID uuid REFERENCES UredskoDosjei (ID),
    Naziv citext CHECK (length(Naziv) <= 50),
    Opis citext,
    PoslovniPartnerID uuid REFERENCES PoslovniPartneri (ID),
    PodnositeljNaziv citext CHECK (length(PodnositeljNaziv) <= 50),
    PodnositeljMjesto citext CHECK (length(PodnositeljMjesto) <= 50),
    PodnositeljAdresa citext CHECK (length(PodnositeljAdresa) <= 50),
    PodnositeljTelefon citext CHECK (length(PodnositeljTelefon) <= 50),
    HitnostID uuid REFERENCES UredskoHitnosti (ID),
    DatumRoka timestamp, VrijemeRoka timestamp,
    StatusID uuid REFERENCES UredskoStatusi (ID),
    Napomena citext,
    Podsjetnik kwbit DEFAULT 0,
    DatumPodsjetnika timestamp, VrijemePodsjetnika timestamp,
    Zavrseno kwbit DEFAULT 0,
    DatumZavrsetka timestamp, VrijemeZavrsetka timestamp,
    PristupInformacijamaID uuid REFERENCES UredskoPristupiInformacijama (ID));
CREATE INDEX IF NOT EXISTS UredskoPredmetiZaglavlja_Knjiga ON UredskoPredmetiZaglavlja (RadnaOrganizacijaID, KnjigaID, Datum);
CREATE INDEX IF NOT EXISTS UredskoPredmetiZaglavlja_Broj
    ON UredskoPredmetiZaglavlja (RadnaOrganizacijaID, KlasaID, DosjeID, KlasaGodina, Broj);

CREATE TABLE IF NOT EXISTS UredskoPredmetiStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL REFERENCES UredskoPredmetiZaglavlja (ID),
    RedniBroj integer,
    DatumPrimitka timestamp, DatumNastanka timestamp,
    OrganizacijskaJedinicaID uuid REFERENCES OrganizacijskeJedinice (ID),
    OdjelID uuid REFERENCES Odjeli (ID),
    RadnoMjestoID uuid REFERENCES KadrovskaRadnaMjesta (ID),
    DjelatnikID uuid REFERENCES KadrovskaDjelatnici (ID),
    PredmetPreuzet kwbit DEFAULT 0,
    DatumPreuzimanja timestamp, VrijemePreuzimanja timestamp,
    Opis citext,
    RadniNalog kwbit DEFAULT 0,
    VezaNaRacun citext CHECK (length(VezaNaRacun) <= 50),
    PristupInformacijamaID uuid REFERENCES UredskoPristupiInformacijama (ID));
CREATE UNIQUE INDEX IF NOT EXISTS UredskoPredmetiStavke_RedniBroj ON UredskoPredmetiStavke (ZaglavljeID, RedniBroj);

CREATE TABLE IF NOT EXISTS UredskoRadniNalozi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    StavkaID uuid REFERENCES UredskoPredmetiStavke (ID),
    Datum timestamp,
    MjesecnoFakturiranje kwbit DEFAULT 0,
    RobaID uuid REFERENCES FakturiranjeRoba (ID),
    Kolicina numeric(19, 4), Cijena numeric(19, 4), PostoRabat numeric(19, 4),
    IznosPDV numeric(19, 4), Iznos numeric(19, 4));

CREATE TABLE IF NOT EXISTS UredskoPrilozi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid REFERENCES UredskoPredmetiZaglavlja (ID),
    RedniBroj integer,
    Naziv citext,
    Adresa citext,
    PristupInformacijamaID uuid REFERENCES UredskoPristupiInformacijama (ID));

CREATE TABLE IF NOT EXISTS UredskoVeze (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid REFERENCES UredskoPredmetiZaglavlja (ID),
    VezniPredmet citext);

SELECT kadrovska_dodaj_reviziju(t, false)
  FROM unnest(ARRAY['UredskoKnjige', 'UredskoKlase', 'UredskoStatusi', 'UredskoHitnosti', 'UredskoPristupiInformacijama',
                    'UredskoDosjei', 'UredskoPredmetiZaglavlja', 'UredskoPredmetiStavke', 'UredskoRadniNalozi',
                    'UredskoPrilozi', 'UredskoVeze']) t;
