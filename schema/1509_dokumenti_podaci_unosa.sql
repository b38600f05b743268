\i dokumenti/trgdokumentipodaciunosa.sql

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaPodaciUnosa ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaPodaciUnosa
    BEFORE INSERT ON FakturiranjeZaglavlja FOR EACH ROW
    WHEN (NEW.InsertTime IS NULL OR NEW.InsertUser IS NULL OR NEW.InsertServer IS NULL)
    EXECUTE FUNCTION trgDokumentiPodaciUnosa();

DROP TRIGGER IF EXISTS trgFakturiranjeStavkePodaciUnosa ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkePodaciUnosa
    BEFORE INSERT ON FakturiranjeStavke FOR EACH ROW
    WHEN (NEW.InsertTime IS NULL OR NEW.InsertUser IS NULL OR NEW.InsertServer IS NULL)
    EXECUTE FUNCTION trgDokumentiPodaciUnosa();
