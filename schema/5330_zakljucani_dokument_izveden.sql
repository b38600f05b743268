-- A closed document ("Z") moves on to invoiced, processed or generated ("F", "O", "A") only with a
-- document made from it, checked when the transaction commits
-- (trgFakturiranjeZaglavljaIzlazakZakljucanog, `welmo_putevi.IzvedenIzZakljucanog`): the status
-- trigger of 1517 lets the move through while the run writes, and a header inserted beside it or a
-- link to a header with no lines of its goods no longer keeps it at the commit.

\i putevi/izvedenizzakljucanog.sql
REVOKE ALL ON FUNCTION welmo_putevi.IzvedenIzZakljucanog(uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.IzvedenIzZakljucanog(uuid) TO PUBLIC;
\i dokumenti/trgfakturiranjezaglavljaizlazakzakljucanog.sql

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaIzlazakZakljucanog ON FakturiranjeZaglavlja;
CREATE CONSTRAINT TRIGGER trgFakturiranjeZaglavljaIzlazakZakljucanog
    AFTER UPDATE OF StatusKnjizenjaID ON FakturiranjeZaglavlja
    DEFERRABLE INITIALLY DEFERRED
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL AND NEW.StatusKnjizenjaID IS NOT NULL
                       AND OLD.StatusKnjizenjaID IS DISTINCT FROM NEW.StatusKnjizenjaID)
    EXECUTE FUNCTION trgFakturiranjeZaglavljaIzlazakZakljucanog();
