-- An issue line's costing consumes open quantities of receipt lines (FunkcijeObradiNabavnuCijenu).
-- Costing the line again, or deleting it, first gives those slices back to the receipt lines
-- they were taken from, so a receipt's open quantity stays its quantity less what the issues
-- still standing consumed.

\i funkcije/funkcijevratinabavnucijenu.sql
\i funkcije/funkcijeponovoobradinabavnucijenu.sql
\i funkcije/vratinabavnucijenuobrisanihstavki.sql
DROP TRIGGER IF EXISTS FakturiranjeStavke_VratiNabavnuCijenu ON FakturiranjeStavke;
CREATE TRIGGER FakturiranjeStavke_VratiNabavnuCijenu AFTER DELETE ON FakturiranjeStavke
    REFERENCING OLD TABLE AS obrisane FOR EACH STATEMENT EXECUTE FUNCTION VratiNabavnuCijenuObrisanihStavki();
