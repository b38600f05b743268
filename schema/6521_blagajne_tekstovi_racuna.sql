-- The texts and QR codes a till prints on its receipts are important data (trgBlagajnaTekstovi):
-- a sales clerk, whose rights write the tills' set-up, no longer changes what the customers read
-- on every receipt.
\i zastite/trgblagajnatekstovi.sql
DROP TRIGGER IF EXISTS trgBlagajnaTekstovi ON POSBlagajnaBlagajne;
CREATE TRIGGER trgBlagajnaTekstovi BEFORE INSERT OR UPDATE ON POSBlagajnaBlagajne
    FOR EACH ROW EXECUTE FUNCTION trgBlagajnaTekstovi();
