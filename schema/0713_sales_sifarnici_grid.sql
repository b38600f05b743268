-- The code lists whose lines are typed into a grid (partner groups, goods attributes), the
-- required flag of a classifier's attribute, the personal-allowance coefficients, and the
-- description of a KPD sector.

CREATE TABLE IF NOT EXISTS GrupePoslovnihPartneraZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    SkraceniNaziv citext,
    PorezniBroj citext,
    MaticniBroj citext,
    MBS citext,
    Adresa citext,
    PostaID uuid REFERENCES Poste (ID),
    Mjesto citext,
    DrzavaID uuid REFERENCES Drzave (ID),
    Telefon citext,
    Telefon2 citext,
    Telefax citext,
    Mobitel citext,
    EMail citext,
    Web citext,
    KontaktOsoba citext,
    InsertTime timestamp DEFAULT now(),
    InsertUser citext DEFAULT session_user,
    UpdateTime timestamp,
    UpdateUser citext,
    CONSTRAINT PK_GrupePoslovnihPartneraZaglavlja PRIMARY KEY (ID)
);

CREATE TABLE IF NOT EXISTS GrupePoslovnihPartneraStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL REFERENCES GrupePoslovnihPartneraZaglavlja (ID) ON DELETE CASCADE,
    RedniBroj integer,
    PoslovniPartnerID uuid REFERENCES PoslovniPartneri (ID),
    InsertTime timestamp DEFAULT now(),
    InsertUser citext DEFAULT session_user,
    UpdateTime timestamp,
    UpdateUser citext,
    CONSTRAINT PK_GrupePoslovnihPartneraStavke PRIMARY KEY (ID)
);
CREATE INDEX IF NOT EXISTS GrupePoslovnihPartneraStavke_Zaglavlje
    ON GrupePoslovnihPartneraStavke (ZaglavljeID, RedniBroj);

ALTER TABLE FakturiranjeAtributi
    ADD COLUMN IF NOT EXISTS UkupnaInitKolicinaNabava integer,
    ADD COLUMN IF NOT EXISTS UkupnaInitKolicinaProdaja integer,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT now(),
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE FakturiranjeAtributiStavke
    ADD COLUMN IF NOT EXISTS InitKolicinaNabava integer,
    ADD COLUMN IF NOT EXISTS InitKolicinaProdaja integer,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT now(),
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE FakturiranjeKlasifikatoriAtributi
    ADD COLUMN IF NOT EXISTS ObavezanUnos kwbit,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT now(),
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS KadrovskaOsobniOdbitak (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    OdDatuma timestamp,
    DoDatuma timestamp,
    KoefUzdrzavaniClan numeric(19, 4),
    KoefPrvoDijete numeric(19, 4),
    KoefDrugoDijete numeric(19, 4),
    KoefTreceDijete numeric(19, 4),
    KoefCetvrtoDijete numeric(19, 4),
    KoefPetoDijete numeric(19, 4),
    KoefSestoDijete numeric(19, 4),
    KoefSedmoDijete numeric(19, 4),
    KoefOsmoDijete numeric(19, 4),
    KoefDevetoDijete numeric(19, 4),
    KoefInvalidnost numeric(19, 4),
    KoefInvalidnost100Posto numeric(19, 4),
    InsertTime timestamp DEFAULT now(),
    InsertUser citext DEFAULT session_user,
    UpdateTime timestamp,
    UpdateUser citext,
    CONSTRAINT PK_KadrovskaOsobniOdbitak PRIMARY KEY (ID)
);

ALTER TABLE KPDSektori ADD COLUMN IF NOT EXISTS Opis citext;
