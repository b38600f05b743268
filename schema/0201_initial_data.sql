-- Code tables of the initial data shipped in constantvalues.ini: counties, countries,
-- post offices and sexes.

CREATE TABLE IF NOT EXISTS Zupanije (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext,
    Sifra citext,
    InsertTime timestamp,
    InsertUser citext,
    UpdateTime timestamp,
    UpdateUser citext
);

-- A country is entered once: the initial data inserts into a filled table and relies on
-- the key to skip the countries already there.
CREATE TABLE IF NOT EXISTS Drzave (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL UNIQUE,
    OznakaDvoslovna citext,
    OznakaTroslovna citext,
    OznakaBrojcana citext,
    OznakaVAT citext,
    OznakaZaJOPPD citext,
    InsertTime timestamp,
    InsertUser citext,
    UpdateTime timestamp,
    UpdateUser citext
);

CREATE TABLE IF NOT EXISTS Poste (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Broj citext,
    Naziv citext,
    InsertTime timestamp,
    InsertUser citext,
    UpdateTime timestamp,
    UpdateUser citext
);

CREATE TABLE IF NOT EXISTS Spolovi (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext
);
