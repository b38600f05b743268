-- The identification a user types before clearing a document's status under the additional
-- status control (Prava.DodatnaKontrolaStatusaDokumenata): a password of up to 15 characters,
-- kept as a salted bcrypt digest, set on the users screen and compared on the server only.
CREATE EXTENSION IF NOT EXISTS pgcrypto;

-- The column was made as a switch; it holds the digest from now on (no switch value was ever a
-- password, so none is kept).
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_attribute a
                WHERE a.attrelid = 'prava'::regclass
                  AND a.attname = 'identifikacijakodpromjenestatusadokumenta'
                  AND NOT a.attisdropped AND a.atttypid <> 'text'::regtype) THEN
        ALTER TABLE Prava ALTER COLUMN IdentifikacijaKodPromjeneStatusaDokumenta TYPE text USING NULL;
    END IF;
END
$$;

-- Sets (or, with an empty text, removes) a user's identification. Only the owner and users with
-- the right to maintain users may.
CREATE OR REPLACE FUNCTION PostaviIdentifikacijuStatusaKorisnika(korisnik integer, lozinka text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    IF length(coalesce(lozinka, '')) > 15 THEN
        RAISE EXCEPTION 'Lozinka za dodatnu identifikaciju može imati najviše 15 znakova.' USING ERRCODE = '22001';
    END IF;
    UPDATE Prava
       SET IdentifikacijaKodPromjeneStatusaDokumenta = CASE WHEN coalesce(lozinka, '') = '' THEN NULL
                                                            ELSE crypt(lozinka, gen_salt('bf')) END
     WHERE UserID = korisnik;
END
$$;

-- Whether the typed text is the logged-in user's identification (false while he has none).
CREATE OR REPLACE FUNCTION ProvjeriIdentifikacijuStatusa(lozinka text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT coalesce((SELECT P.IdentifikacijaKodPromjeneStatusaDokumenta =
                            crypt(coalesce(lozinka, ''), P.IdentifikacijaKodPromjeneStatusaDokumenta)
                       FROM Prava P JOIN sysusers U ON U.uid = P.UserID
                      WHERE U.login = session_user
                        AND coalesce(P.IdentifikacijaKodPromjeneStatusaDokumenta, '') <> ''
                      LIMIT 1), false)
$$;

-- A general right is a switch: the identification is not one of them.
CREATE OR REPLACE FUNCTION PostaviPravoKorisnika(korisnik integer, stupac text, ukljuceno boolean) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    IF lower(stupac) IN ('id', 'userid', 'username', 'faksimil_datumukljucenja',
                         'identifikacijakodpromjenestatusadokumenta')
       OR NOT EXISTS (SELECT 1 FROM pg_attribute a WHERE a.attrelid = 'prava'::regclass
                       AND a.attname = lower(stupac) AND a.attnum > 0 AND NOT a.attisdropped) THEN
        RAISE EXCEPTION 'Nepoznato pravo korisnika: %.', stupac USING ERRCODE = '22023';
    END IF;
    EXECUTE format('UPDATE Prava SET %I = $1 WHERE UserID = $2', lower(stupac))
      USING CASE WHEN ukljuceno THEN 1 ELSE 0 END, korisnik;
    IF lower(stupac) = 'faksimil_ukljuci' THEN
        UPDATE Prava SET Faksimil_DatumUkljucenja = CASE WHEN Faksimil_Ukljuci = 1
                                                         THEN coalesce(Faksimil_DatumUkljucenja, localtimestamp) END
         WHERE UserID = korisnik;
    END IF;
END
$$;
