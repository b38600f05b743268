-- Core of every installation: text that compares without regard to case, the 0/1 flag
-- domain, the one row of general settings, modules, business entities and the users'
-- settings and rights.

CREATE EXTENSION IF NOT EXISTS citext;

-- A yes/no column kept as 0 or 1, so that "= 1" and isnull(x, 0) read as they always have.
DO $$ BEGIN
    CREATE DOMAIN kwbit AS smallint CHECK (VALUE IN (0, 1));
EXCEPTION WHEN duplicate_object THEN NULL;
END $$;

CREATE TABLE PostavkeOpce (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    VerzijaBaze citext,
    VerzijaWelmoa citext,
    VerzijaSheme integer NOT NULL DEFAULT 0
);
INSERT INTO PostavkeOpce (VerzijaSheme) VALUES (0);

CREATE TABLE Moduli (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL UNIQUE,
    RedniBroj integer
);

CREATE TABLE RadneOrganizacije (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL,
    Naziv1 citext,
    Naziv2 citext,
    PorezniBroj citext,
    Mjesto citext,
    EMail citext,
    USustavuPDVa kwbit,
    PravnaOsoba kwbit,
    Neaktivan kwbit
);

CREATE TABLE Postavke (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    DefaultRadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    Moduli text
);
CREATE INDEX Postavke_UserID ON Postavke (UserID);

CREATE TABLE Prava (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    UserID integer NOT NULL
);
CREATE INDEX Prava_UserID ON Prava (UserID);

CREATE TABLE PravaModuli (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    ModulID uuid REFERENCES Moduli (ID),
    Pristup kwbit,
    Pregled kwbit,
    Dodavanje kwbit,
    Izmjena kwbit,
    Brisanje kwbit
);
CREATE INDEX PravaModuli_UserID ON PravaModuli (UserID);

CREATE TABLE PregledAktivnosti (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacija citext,
    Modul citext,
    Forma citext,
    Akcija citext,
    Podatak citext
);
