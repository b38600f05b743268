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
CREATE OR REPLACE FUNCTION ObrisiPodatkeObrisanihStavki() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    -- The record lines' own deletion runs this again; it ends where nothing more went.
    IF NOT EXISTS (SELECT 1 FROM obrisane) THEN
        RETURN NULL;
    END IF;
    DELETE FROM FakturiranjeStavkeSerijskiBrojevi b USING obrisane o WHERE b.StavkaID = o.ID;
    DELETE FROM FakturiranjeStavke t USING obrisane o, FakturiranjeZaglavlja z, FakturiranjeDokumenti d
        WHERE t.IzlazniDokumentID = o.ID AND z.ID = t.ZaglavljeID AND d.ID = z.DokumentFakturiranjaID
          AND d.Naziv = 'Zapisnik o promjeni cijena';
    RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS FakturiranjeStavke_ObrisiPodatkeStavki ON FakturiranjeStavke;
CREATE TRIGGER FakturiranjeStavke_ObrisiPodatkeStavki AFTER DELETE ON FakturiranjeStavke
    REFERENCING OLD TABLE AS obrisane FOR EACH STATEMENT EXECUTE FUNCTION ObrisiPodatkeObrisanihStavki();

-- A piece with a serial number is in the house at most once: an item of an input kind may not
-- carry a goods item's serial number while the pieces of that number received (input items)
-- outnumber those issued (output items), each row counting the pieces it covers. A piece sold
-- and returned may come in again; the same number twice on one receipt is refused. Serial numbers compare without regard to case and
-- surrounding blanks; the lock on the goods item and number keeps two workstations from taking
-- the same piece in at once.
CREATE OR REPLACE FUNCTION ProvjeriSerijskiBrojRobe() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_roba uuid;
    v_ulazni boolean;
    v_broj text := upper(btrim(NEW.SerijskiBroj::text));
    v_u_kuci bigint;
BEGIN
    IF v_broj IS NULL OR v_broj = '' THEN
        RETURN NEW;
    END IF;
    SELECT s.RobaID, ISNULL(d.Ulazni, 0) = 1 INTO v_roba, v_ulazni
        FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID
        JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID
        WHERE s.ID = NEW.StavkaID;
    IF v_roba IS NULL OR NOT v_ulazni THEN
        RETURN NEW;
    END IF;
    PERFORM pg_advisory_xact_lock(hashtext('FakturiranjeStavkeSerijskiBrojevi:' || v_roba::text || ':' || v_broj));
    SELECT ISNULL(sum(ISNULL(b.Kolicina, 1) * CASE WHEN ISNULL(d.Ulazni, 0) = 1 THEN 1
                                                  WHEN ISNULL(d.Izlazni, 0) = 1 THEN -1 ELSE 0 END), 0)
        INTO v_u_kuci
        FROM FakturiranjeStavkeSerijskiBrojevi b
        JOIN FakturiranjeStavke s ON s.ID = b.StavkaID
        JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID
        JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID
        WHERE s.RobaID = v_roba AND upper(btrim(b.SerijskiBroj::text)) = v_broj AND b.ID <> NEW.ID;
    IF v_u_kuci > 0 THEN
        RAISE EXCEPTION 'Serijski broj % već je upisan za ovu robu.', btrim(NEW.SerijskiBroj::text)
            USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS FakturiranjeStavkeSerijskiBrojevi_Jedinstven ON FakturiranjeStavkeSerijskiBrojevi;
CREATE TRIGGER FakturiranjeStavkeSerijskiBrojevi_Jedinstven
    BEFORE INSERT OR UPDATE OF SerijskiBroj, StavkaID ON FakturiranjeStavkeSerijskiBrojevi
    FOR EACH ROW EXECUTE FUNCTION ProvjeriSerijskiBrojRobe();
