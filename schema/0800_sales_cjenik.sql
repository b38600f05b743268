-- Price-change records and the small sales dialogs: the template lines of work types, the
-- audit columns of a document's work-type lines, and the price-list entries that go with the
-- document item that wrote them. Every object is added only when missing.

CREATE TABLE IF NOT EXISTS FakturiranjeVrstePoslaStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeVrstePoslaStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FakturiranjeVrstePoslaZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE INDEX IF NOT EXISTS FakturiranjeVrstePoslaStavke_ZaglavljeID
    ON FakturiranjeVrstePoslaStavke (ZaglavljeID, RedniBroj);

ALTER TABLE FakturiranjeZaglavljaVrstePosla
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE INDEX IF NOT EXISTS FakturiranjeProdajniCjenikStavke_PrimkaID
    ON FakturiranjeProdajniCjenikStavke (PrimkaID) WHERE PrimkaID IS NOT NULL;

\i prodaja/obrisicijeneobrisanihstavki.sql
DROP TRIGGER IF EXISTS FakturiranjeStavke_ObrisiCijene ON FakturiranjeStavke;
CREATE TRIGGER FakturiranjeStavke_ObrisiCijene AFTER DELETE ON FakturiranjeStavke
    REFERENCING OLD TABLE AS obrisane FOR EACH STATEMENT EXECUTE FUNCTION ObrisiCijeneObrisanihStavki();

-- The code of a delivery period, shown by the document filter's lookup.
ALTER TABLE ProizvodnjaPeriodiDostave ADD COLUMN IF NOT EXISTS Oznaka citext;
