\i dokumenti/trgfakturiranjedokumentismjer.sql

DROP TRIGGER IF EXISTS trgFakturiranjeDokumentiSmjer ON FakturiranjeDokumenti;
CREATE TRIGGER trgFakturiranjeDokumentiSmjer
    BEFORE UPDATE OF Ulazni, Izlazni ON FakturiranjeDokumenti
    FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeDokumentiSmjer();
