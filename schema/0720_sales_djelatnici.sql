-- Clerks and operators of sales: the facsimile password is kept as a salted bcrypt digest in
-- a withheld column. Program users set it and check a typed password only through the two
-- functions below, which run with the owner's rights; nobody reads it back.

CREATE EXTENSION IF NOT EXISTS pgcrypto;

CREATE TABLE IF NOT EXISTS FakturiranjeDjelatnici (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeDjelatnici
    ADD COLUMN IF NOT EXISTS Ime citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS OIB citext,
    ADD COLUMN IF NOT EXISTS Identifikator citext,
    ADD COLUMN IF NOT EXISTS IdentifikatorMagnetni citext,
    ADD COLUMN IF NOT EXISTS NijeAktivan kwbit,
    ADD COLUMN IF NOT EXISTS Faksimil_SlikaPotpisa citext,
    ADD COLUMN IF NOT EXISTS Faksimil_LozinkaZaUkljucenje citext,
    ADD COLUMN IF NOT EXISTS DjelatnikOznakaDokumenta citext,
    ADD COLUMN IF NOT EXISTS DjelatnikBrojDokumenta citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

-- Passwords stored earlier in clear text become digests (a bcrypt digest starts with "$2").
UPDATE FakturiranjeDjelatnici
   SET Faksimil_LozinkaZaUkljucenje = crypt(Faksimil_LozinkaZaUkljucenje::text, gen_salt('bf'))
 WHERE isnull(Faksimil_LozinkaZaUkljucenje, '') <> '' AND Faksimil_LozinkaZaUkljucenje::text NOT LIKE '$2%';

INSERT INTO TajniStupci (Tablica, Stupac) VALUES ('fakturiranjedjelatnici', 'faksimil_lozinkazaukljucenje')
ON CONFLICT DO NOTHING;

\i prodaja/postavilozinkufaksimila.sql

\i prodaja/provjerilozinkufaksimila.sql

\i prodaja/imalozinkufaksimila.sql
