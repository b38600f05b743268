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

\i dokumenti/postaviidentifikacijustatusakorisnika.sql

\i dokumenti/provjeriidentifikacijustatusa.sql

