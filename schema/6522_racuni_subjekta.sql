-- A business entity's own bank accounts are important data (trgRacuniSubjekta): a clerk of the
-- general ledger or of the payment orders, whose rights write the accounts of the partners, no
-- longer changes the account the entity's invoices and payment slips name.
\i zastite/trgracunisubjekta.sql
DROP TRIGGER IF EXISTS trgRacuniSubjekta ON Racuni;
CREATE TRIGGER trgRacuniSubjekta BEFORE INSERT OR UPDATE OR DELETE ON Racuni
    FOR EACH ROW EXECUTE FUNCTION trgRacuniSubjekta();
