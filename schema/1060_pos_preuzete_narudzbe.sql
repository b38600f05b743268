-- Online orders taken into a till: one row per order of the web service, so an order is taken
-- once, never twice, even when two workstations accept it at the same moment.
CREATE TABLE IF NOT EXISTS POSWelmoServiceNarudzbePreuzete (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSWelmoServiceNarudzbePreuzete
    ADD COLUMN IF NOT EXISTS NarudzbaID citext NOT NULL,
    ADD COLUMN IF NOT EXISTS BrojStola citext,
    ADD COLUMN IF NOT EXISTS NazivTabliceStavke citext,
    ADD COLUMN IF NOT EXISTS Korisnik citext DEFAULT current_user,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT getdate();
CREATE UNIQUE INDEX IF NOT EXISTS POSWelmoServiceNarudzbePreuzete_NarudzbaID
    ON POSWelmoServiceNarudzbePreuzete (NarudzbaID);
