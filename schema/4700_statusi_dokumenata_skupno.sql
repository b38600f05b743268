-- A period's automatic posting changes the status of thousands of sales headers in one statement:
-- the paths' records of those headers follow in one statement trigger over all of them instead of
-- two row triggers a header (the rules and their results are those of 1585 and 1593). The year
-- columns of a header are worked out again only when a date or a year column changes.
\i putevi/promjenestatusadokumenata.sql
REVOKE ALL ON FUNCTION welmo_putevi.PromjeneStatusaDokumenata() FROM PUBLIC;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaOdvojiDokumentPuta ON FakturiranjeZaglavlja;
DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaStorniraniDokument ON FakturiranjeZaglavlja;
DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaPromjeneStatusa ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaPromjeneStatusa
    AFTER UPDATE ON FakturiranjeZaglavlja REFERENCING OLD TABLE AS stare NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.PromjeneStatusaDokumenata();

DROP TRIGGER IF EXISTS FakturiranjeZaglavlja_Godine ON FakturiranjeZaglavlja;
CREATE TRIGGER FakturiranjeZaglavlja_Godine BEFORE INSERT ON FakturiranjeZaglavlja
    FOR EACH ROW EXECUTE FUNCTION FakturiranjeZaglavlja_Godine();
DROP TRIGGER IF EXISTS FakturiranjeZaglavlja_GodinePromjene ON FakturiranjeZaglavlja;
CREATE TRIGGER FakturiranjeZaglavlja_GodinePromjene BEFORE UPDATE ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN ((OLD.Datum, OLD.DatumIzdavanja, OLD.Godina, OLD.GodinaIzdavanja)
                       IS DISTINCT FROM (NEW.Datum, NEW.DatumIzdavanja, NEW.Godina, NEW.GodinaIzdavanja))
    EXECUTE FUNCTION FakturiranjeZaglavlja_Godine();
