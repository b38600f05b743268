-- The hold of a filed VAT period against new book rows (4881) looks at all the rows an inserting
-- statement added at once instead of at each row: a period's posting writes a book row for every
-- invoice. Changes and deletions keep their hold per row.
\i knjige/knjigapdv_predanorazdoblje_unos.sql
SELECT ZaSvakuKnjigu($T$
DROP TRIGGER IF EXISTS {P}URA_predanorazdoblje ON {P}URA;
CREATE TRIGGER {P}URA_predanorazdoblje BEFORE UPDATE OR DELETE ON {P}URA
    FOR EACH ROW EXECUTE FUNCTION {P}KnjigaPDV_predanorazdoblje();
DROP TRIGGER IF EXISTS {P}IRA_predanorazdoblje ON {P}IRA;
CREATE TRIGGER {P}IRA_predanorazdoblje BEFORE UPDATE OR DELETE ON {P}IRA
    FOR EACH ROW EXECUTE FUNCTION {P}KnjigaPDV_predanorazdoblje();
DROP TRIGGER IF EXISTS {P}URA_predanorazdoblje_unos ON {P}URA;
CREATE TRIGGER {P}URA_predanorazdoblje_unos AFTER INSERT ON {P}URA REFERENCING NEW TABLE AS nova
    FOR EACH STATEMENT EXECUTE FUNCTION {P}KnjigaPDV_predanorazdoblje_unos();
DROP TRIGGER IF EXISTS {P}IRA_predanorazdoblje_unos ON {P}IRA;
CREATE TRIGGER {P}IRA_predanorazdoblje_unos AFTER INSERT ON {P}IRA REFERENCING NEW TABLE AS nova
    FOR EACH STATEMENT EXECUTE FUNCTION {P}KnjigaPDV_predanorazdoblje_unos();
$T$);
