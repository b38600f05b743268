-- The lines and held header columns of a cancelled document (1593): a recorded storno's source
-- that is "S" is held as a closed document is (the holds of 1586 otherwise as they were), and the
-- lines of its storno document keep the quantities that take the source's back: a line with a
-- quantity is not added, deleted, moved to another document or given another goods item or
-- quantity. The owner's maintenance is not held.

\i dokumenti/trgfakturiranjestavkeunosstorno.sql

DROP TRIGGER IF EXISTS trgFakturiranjeStavkeUnosStorno ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkeUnosStorno
    AFTER INSERT ON FakturiranjeStavke REFERENCING NEW TABLE AS novi
    FOR EACH STATEMENT EXECUTE FUNCTION trgFakturiranjeStavkeUnosStorno();

