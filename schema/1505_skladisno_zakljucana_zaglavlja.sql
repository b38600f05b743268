\i dokumenti/trgfakturiranjezaglavljazakljucandokument.sql

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZakljucanDokument ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZakljucanDokument
    BEFORE UPDATE OR DELETE ON FakturiranjeZaglavlja
    FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeZaglavljaZakljucanDokument();
