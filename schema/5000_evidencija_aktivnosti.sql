-- The usage log reads who did what and when: the server fills both on insert.
ALTER TABLE PregledAktivnosti ADD COLUMN IF NOT EXISTS Datum timestamp;
ALTER TABLE PregledAktivnosti ADD COLUMN IF NOT EXISTS Korisnik citext;
CREATE INDEX IF NOT EXISTS IX_PregledAktivnosti_Datum ON PregledAktivnosti (Datum);
\i administracija/trgpregledaktivnostiupis.sql
DROP TRIGGER IF EXISTS trgPregledAktivnostiUpis ON PregledAktivnosti;
CREATE TRIGGER trgPregledAktivnostiUpis BEFORE INSERT ON PregledAktivnosti
    FOR EACH ROW EXECUTE FUNCTION trgPregledAktivnostiUpis();
-- The e-mail log shows who sent a report: the server fills the sender and the moment.
ALTER TABLE EvidencijaSlanjaMailova ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user;
ALTER TABLE EvidencijaSlanjaMailova ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp;
