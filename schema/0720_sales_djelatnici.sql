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

-- Sets (or, with an empty password, removes) a clerk's facsimile password. Only the owner
-- and users with the right to maintain users may.
CREATE OR REPLACE FUNCTION PostaviLozinkuFaksimila(djelatnik uuid, lozinka text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF NOT pg_has_role(session_user, (SELECT datdba FROM pg_database WHERE datname = current_database()), 'MEMBER')
       AND NOT EXISTS (SELECT 1 FROM Prava P JOIN sysusers U ON U.uid = P.UserID
                        WHERE U.login = session_user AND P.Korisnici = 1) THEN
        RAISE EXCEPTION 'Niste ovlašteni za ažuriranje korisnika.' USING ERRCODE = '42501';
    END IF;
    IF length(coalesce(lozinka, '')) > 10 THEN
        RAISE EXCEPTION 'Lozinka faksimila može imati najviše 10 znakova.' USING ERRCODE = '22001';
    END IF;
    UPDATE FakturiranjeDjelatnici
       SET Faksimil_LozinkaZaUkljucenje = CASE WHEN coalesce(lozinka, '') = '' THEN NULL
                                               ELSE crypt(lozinka, gen_salt('bf')) END
     WHERE ID = djelatnik;
END
$$;

-- Whether the typed password is the clerk's facsimile password (false without one).
CREATE OR REPLACE FUNCTION ProvjeriLozinkuFaksimila(djelatnik uuid, lozinka text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT coalesce((SELECT Faksimil_LozinkaZaUkljucenje::text = crypt(coalesce(lozinka, ''), Faksimil_LozinkaZaUkljucenje::text)
                       FROM FakturiranjeDjelatnici
                      WHERE ID = djelatnik AND isnull(Faksimil_LozinkaZaUkljucenje, '') <> ''), false)
$$;

-- Whether the clerk has a facsimile password at all.
CREATE OR REPLACE FUNCTION ImaLozinkuFaksimila(djelatnik uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM FakturiranjeDjelatnici
                    WHERE ID = djelatnik AND isnull(Faksimil_LozinkaZaUkljucenje, '') <> '')
$$;
