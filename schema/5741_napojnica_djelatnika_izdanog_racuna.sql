-- The member of staff who receives the tip of an issued receipt (`NagradaDjelatnikID`, what the
-- analysis of tips groups by) is held as its tips are: on an issued till receipt by trgPOSRacunIzdan,
-- on a closed sales document by trgFakturiranjeZaglavljaZakljucanaProdaja, whose trigger of 5260
-- fires for the amounts only and is joined here by one for that column. Only the tip entry's routine
-- (`welmo_putevi.UpisiNapojnicuRacuna`, 5341) writes it there.
\i zastite/trgposracunizdan.sql
\i dokumenti/trgfakturiranjezaglavljazakljucanaprodaja.sql
DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZakljucanaNapojnicaDjelatnika ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZakljucanaNapojnicaDjelatnika
    BEFORE UPDATE OF NagradaDjelatnikID ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL
                       AND OLD.NagradaDjelatnikID IS DISTINCT FROM NEW.NagradaDjelatnikID)
    EXECUTE FUNCTION trgFakturiranjeZaglavljaZakljucanaProdaja();
