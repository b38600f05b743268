-- Receipts at selling price and the item dialogs of goods documents: the storage position's
-- description, the kind's own-products mark, what goes with a deleted item, and the serial
-- numbers held unique per goods item.

ALTER TABLE FakturiranjeStavkePozicije
    ADD COLUMN IF NOT EXISTS Opis citext;
CREATE INDEX IF NOT EXISTS FakturiranjeStavkePozicije_Stavka ON FakturiranjeStavkePozicije (StavkaID);

ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS NabavnaCijenaDokumentaJePlanskaCijena kwbit;

-- What belongs to a document item goes with the item (or its document, whose items go with it):
-- its serial numbers and the lines of the price-change records that level the stock to the price
-- the item set. (Its goods attributes and storage positions go by their keys.)
DROP TRIGGER IF EXISTS FakturiranjeStavke_ObrisiSerijskeBrojeve ON FakturiranjeStavke;
DROP FUNCTION IF EXISTS ObrisiSerijskeBrojeveObrisanihStavki();
\i nabava/obrisipodatkeobrisanihstavki.sql
DROP TRIGGER IF EXISTS FakturiranjeStavke_ObrisiPodatkeStavki ON FakturiranjeStavke;
CREATE TRIGGER FakturiranjeStavke_ObrisiPodatkeStavki AFTER DELETE ON FakturiranjeStavke
    REFERENCING OLD TABLE AS obrisane FOR EACH STATEMENT EXECUTE FUNCTION ObrisiPodatkeObrisanihStavki();

\i nabava/provjeriserijskibrojrobe.sql
DROP TRIGGER IF EXISTS FakturiranjeStavkeSerijskiBrojevi_Jedinstven ON FakturiranjeStavkeSerijskiBrojevi;
CREATE TRIGGER FakturiranjeStavkeSerijskiBrojevi_Jedinstven
    BEFORE INSERT OR UPDATE OF SerijskiBroj, StavkaID ON FakturiranjeStavkeSerijskiBrojevi
    FOR EACH ROW EXECUTE FUNCTION ProvjeriSerijskiBrojRobe();
