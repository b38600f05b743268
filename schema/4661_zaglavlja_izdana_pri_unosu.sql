-- A new sales header calls the issue's rule (trgFakturiranjeDokumentIzdan, 1516) only when the row
-- brings something that rule looks at: a protective code, an identifier of the fiscal service, or
-- a value in the column that keeps the transaction of the issue (which the rule, and only the rule,
-- writes: a value a client put there is replaced). A header with none of them gets no issuing
-- transaction either way, and most headers are saved so (the codes come later, with the fiscal
-- answer): the row no longer pays for a function call and its settings on every insert. Deletion
-- keeps the trigger of the same name as before.
DROP TRIGGER IF EXISTS trgFakturiranjeDokumentIzdan ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeDokumentIzdan
    BEFORE DELETE ON FakturiranjeZaglavlja
    FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeDokumentIzdan();
DROP TRIGGER IF EXISTS trgFakturiranjeDokumentIzdanUnos ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeDokumentIzdanUnos
    BEFORE INSERT ON FakturiranjeZaglavlja
    FOR EACH ROW
    WHEN (NEW.IzdanUTransakciji IS NOT NULL OR NEW.FisZastitniKodIzdavatelja IS NOT NULL OR NEW.FisJIR IS NOT NULL)
    EXECUTE FUNCTION trgFakturiranjeDokumentIzdan();
