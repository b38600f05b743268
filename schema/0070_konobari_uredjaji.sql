-- The waiters' handheld devices paired with a till. A device proves itself with the secret the
-- till issued when it was paired; only the secret's SHA-256 (hex) is kept. A device serves only
-- its own entity, business unit and till; a revoked one (Aktivan 0) is refused.

CREATE TABLE IF NOT EXISTS POSUredjajiKonobara (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSUredjajiKonobara
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS SazetakTajne text,
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS PosBlagajnaBlagajnaID uuid,
    ADD COLUMN IF NOT EXISTS Aktivan kwbit DEFAULT 1,
    ADD COLUMN IF NOT EXISTS DatumUparivanja timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT current_user;

CREATE UNIQUE INDEX IF NOT EXISTS POSUredjajiKonobara_SazetakTajne ON POSUredjajiKonobara (SazetakTajne);
