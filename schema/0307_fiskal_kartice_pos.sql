-- Card-terminal transactions reported by the payment application of the waiters' devices,
-- linked to their receipt when the bill is closed.
CREATE TABLE IF NOT EXISTS POSBlagajnaZaglavljaPaymentPOS (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaZaglavljaPaymentPOS
    ADD COLUMN IF NOT EXISTS Identifikator citext,
    ADD COLUMN IF NOT EXISTS NazivTerminala citext,
    ADD COLUMN IF NOT EXISTS DatumVrijemeTransakcije citext,
    ADD COLUMN IF NOT EXISTS IznosTransakcije numeric(19, 4),
    ADD COLUMN IF NOT EXISTS StatusTransakcije integer,
    ADD COLUMN IF NOT EXISTS TipTransakcije integer,
    ADD COLUMN IF NOT EXISTS TipAutorizacije integer,
    ADD COLUMN IF NOT EXISTS PAN citext,
    ADD COLUMN IF NOT EXISTS TID citext,
    ADD COLUMN IF NOT EXISTS BrojPotvrde citext,
    ADD COLUMN IF NOT EXISTS BrojSerije citext,
    ADD COLUMN IF NOT EXISTS PovratniKodAutorizacije citext,
    ADD COLUMN IF NOT EXISTS EMVAIdentifikator citext,
    ADD COLUMN IF NOT EXISTS EMVANaziv citext,
    ADD COLUMN IF NOT EXISTS EMVABrojTransakcije citext,
    ADD COLUMN IF NOT EXISTS EMVCVM citext,
    ADD COLUMN IF NOT EXISTS EMVTRezultatVertifikacije citext,
    ADD COLUMN IF NOT EXISTS TrgovacMID citext,
    ADD COLUMN IF NOT EXISTS Guid7Pay citext,
    ADD COLUMN IF NOT EXISTS BrojRacuna7Pay integer;
