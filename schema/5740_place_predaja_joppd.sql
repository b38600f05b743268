-- A JOPPD return is recorded as filed only by the JOPPD form's filing, after its file is written: the
-- owner's routine `welmo_putevi.ZapisiPredaniJOPPD` checks the return against its runs and takes its
-- order of the day; a payroll clerk's own insert, change or deletion of `PlacaPredaniJOPPD` is
-- refused (`PlacaPredaniJOPPDSamoPredajom`), so that no run is closed by a return no file was
-- written for.
\i place/zapisipredanijoppd.sql
\i place/placapredanijoppdsamopredajom.sql
DROP TRIGGER IF EXISTS PlacaPredaniJOPPDSamoPredajom ON PlacaPredaniJOPPD;
CREATE TRIGGER PlacaPredaniJOPPDSamoPredajom BEFORE INSERT OR UPDATE OR DELETE ON PlacaPredaniJOPPD
    FOR EACH STATEMENT EXECUTE FUNCTION PlacaPredaniJOPPDSamoPredajom();
