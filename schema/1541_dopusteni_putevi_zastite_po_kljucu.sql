-- The holds on closed documents (1504, 1505, 1507, 1512) ask for the path of the row's own
-- document: a line by its header's key, a header by its own. A path opened for the whole
-- transaction still passes every document; one opened for named documents (1540) passes those
-- only, so a run bound to its documents changes no other closed document in its transaction.
-- The renumbering's path passes a header's number only, never its other held columns or its
-- lines. The bodies are those of 1515 and 1512 otherwise.

\i dokumenti/trgfakturiranjezaglavljakljuczakljucanog.sql

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaKljucZakljucanog ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaKljucZakljucanog
    BEFORE UPDATE OF ID ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL AND OLD.ID IS DISTINCT FROM NEW.ID)
    EXECUTE FUNCTION trgFakturiranjeZaglavljaKljucZakljucanog();
