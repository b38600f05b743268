-- The modules' names and keys are changed only by the administrator of users (trgModuliNaziv):
-- the rights of a module are found by its name.

\i zastite/trgmodulinaziv.sql

DROP TRIGGER IF EXISTS trgModuliNaziv ON Moduli;
CREATE TRIGGER trgModuliNaziv BEFORE UPDATE OF ID, Naziv ON Moduli
    FOR EACH ROW EXECUTE FUNCTION trgModuliNaziv();
