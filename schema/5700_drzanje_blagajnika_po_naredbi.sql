-- The hold on sales and stock documents against a cashier and a user without their module's right
-- (4880, 4953, 4956) asks who writes once for each INSERT statement instead of once for each row:
-- a document saved with its hundred lines in one statement asks once. The rows an UPDATE or a
-- DELETE changes stay held row by row (the status control's and the recalculation's paths stamp
-- them). The statement's hold is named to fire first of the checks after the statement, as the
-- row hold fired before them: a user without the right is refused as before, ahead of the closed
-- document's and the records' checks.
\i putevi/drzinovedokumenteblagajnika.sql
REVOKE ALL ON FUNCTION welmo_putevi.DrziNoveDokumenteBlagajnika() FROM PUBLIC;

DROP TRIGGER IF EXISTS zadnjaProvjeraBlagajnika ON FakturiranjeZaglavlja;
CREATE TRIGGER zadnjaProvjeraBlagajnika BEFORE UPDATE OR DELETE ON FakturiranjeZaglavlja
    FOR EACH ROW EXECUTE FUNCTION welmo_putevi.DrziDokumenteBlagajnika();
DROP TRIGGER IF EXISTS zadnjaProvjeraBlagajnika ON FakturiranjeStavke;
CREATE TRIGGER zadnjaProvjeraBlagajnika BEFORE UPDATE OR DELETE ON FakturiranjeStavke
    FOR EACH ROW EXECUTE FUNCTION welmo_putevi.DrziDokumenteBlagajnika();
DROP TRIGGER IF EXISTS zadnjaProvjeraBlagajnika ON FakturiranjeStavkeAtributi;
CREATE TRIGGER zadnjaProvjeraBlagajnika BEFORE UPDATE OR DELETE ON FakturiranjeStavkeAtributi
    FOR EACH ROW EXECUTE FUNCTION welmo_putevi.DrziDokumenteBlagajnika();

DROP TRIGGER IF EXISTS drzanjeBlagajnikaUnos ON FakturiranjeZaglavlja;
CREATE TRIGGER drzanjeBlagajnikaUnos AFTER INSERT ON FakturiranjeZaglavlja REFERENCING NEW TABLE AS nova
    FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.DrziNoveDokumenteBlagajnika();
DROP TRIGGER IF EXISTS drzanjeBlagajnikaUnos ON FakturiranjeStavke;
CREATE TRIGGER drzanjeBlagajnikaUnos AFTER INSERT ON FakturiranjeStavke REFERENCING NEW TABLE AS nova
    FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.DrziNoveDokumenteBlagajnika();
DROP TRIGGER IF EXISTS drzanjeBlagajnikaUnos ON FakturiranjeStavkeAtributi;
CREATE TRIGGER drzanjeBlagajnikaUnos AFTER INSERT ON FakturiranjeStavkeAtributi REFERENCING NEW TABLE AS nova
    FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.DrziNoveDokumenteBlagajnika();
