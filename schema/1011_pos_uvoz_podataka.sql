-- The receiving side of the till data packages.

\i pos/fn_nazivservera.sql

-- One row per data package imported into this database: the SHA-256 of the package file
-- refuses the same package a second time.
CREATE TABLE IF NOT EXISTS POSUvezeniPaketi (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Sazetak citext NOT NULL UNIQUE,
    Datoteka citext,
    VrstaUvoza citext,
    RadnaOrganizacijaID uuid,
    PoslovnaJedinicaID uuid,
    BrojTablica integer,
    InsertUser citext DEFAULT current_user,
    InsertTime timestamp DEFAULT getdate()
);
