-- A VAT-book row is not added to a period whose return was produced either: the hold of the
-- period's rows (`<Ledger>KnjigaPDV_predanorazdoblje`) now fires on inserts as well.
SELECT ZaSvakuKnjigu($T$
DROP TRIGGER IF EXISTS {P}URA_predanorazdoblje ON {P}URA;
CREATE TRIGGER {P}URA_predanorazdoblje BEFORE INSERT OR UPDATE OR DELETE ON {P}URA
    FOR EACH ROW EXECUTE FUNCTION {P}KnjigaPDV_predanorazdoblje();
DROP TRIGGER IF EXISTS {P}IRA_predanorazdoblje ON {P}IRA;
CREATE TRIGGER {P}IRA_predanorazdoblje BEFORE INSERT OR UPDATE OR DELETE ON {P}IRA
    FOR EACH ROW EXECUTE FUNCTION {P}KnjigaPDV_predanorazdoblje();
$T$);
