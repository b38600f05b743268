-- The rules of a sales or stock document header called only for the rows they can concern: a
-- header is held as closed (1505) only when it has a status, and the change of a header is
-- checked as an issue (0970) only when the old or the new row has a protective code or an
-- identifier of the fiscal service, or its issuing transaction is being written. The rules
-- themselves stay as they are; a header without any of these is saved without them.
DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZakljucanDokument ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZakljucanDokument
    BEFORE UPDATE OR DELETE ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL)
    EXECUTE FUNCTION trgFakturiranjeZaglavljaZakljucanDokument();

-- The issue's trigger keeps its name for inserts and deletions (UrediZastiteBaze makes it
-- again under that name if it is missing, with the column of the issuing transaction, which
-- the condition reads and is made here when the scripts run before it); changes get a trigger
-- of their own with the condition, which fires right after it as the first did.
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS IzdanUTransakciji bigint;
DROP TRIGGER IF EXISTS trgFakturiranjeDokumentIzdan ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeDokumentIzdan
    BEFORE INSERT OR DELETE ON FakturiranjeZaglavlja
    FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeDokumentIzdan();
DROP TRIGGER IF EXISTS trgFakturiranjeDokumentIzdanPromjena ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeDokumentIzdanPromjena
    BEFORE UPDATE ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.FisZastitniKodIzdavatelja IS NOT NULL OR OLD.FisJIR IS NOT NULL
                       OR NEW.FisZastitniKodIzdavatelja IS NOT NULL OR NEW.FisJIR IS NOT NULL
                       OR NEW.IzdanUTransakciji IS DISTINCT FROM OLD.IzdanUTransakciji)
    EXECUTE FUNCTION trgFakturiranjeDokumentIzdan();
