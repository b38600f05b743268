-- An employee's deduction that has an instalment paid in a closed payroll run is not deleted, so
-- that the instalment stays with the run that paid it (`PlacaObustavaIsplaceneRate`).

\i place/placaobustavaisplacenerate.sql
DROP TRIGGER IF EXISTS PlacaObustavaIsplaceneRate ON PlacaDjelatnikObustave;
CREATE TRIGGER PlacaObustavaIsplaceneRate BEFORE DELETE ON PlacaDjelatnikObustave
    FOR EACH ROW EXECUTE FUNCTION PlacaObustavaIsplaceneRate();
