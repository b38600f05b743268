\i knjizenje/financijskopredlozakstavke_prije.sql
DROP TRIGGER IF EXISTS FinancijskoPredlozakStavke_prije ON FinancijskoPredlozakStavke;
CREATE TRIGGER FinancijskoPredlozakStavke_prije BEFORE INSERT OR UPDATE ON FinancijskoPredlozakStavke
    FOR EACH ROW EXECUTE FUNCTION FinancijskoPredlozakStavke_prije();
