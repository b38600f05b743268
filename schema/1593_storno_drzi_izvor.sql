-- A document the storno run cancelled stays as the storno left it. When the storno's path
-- (`storno_dokumenta`, opened only for a source whose storno document the same transaction
-- wrote) moves a document to "S", the database records the source and that storno document in
-- `welmo_putevi.StorniraniDokumenti` (the owner's). While the record stands:
--   * the source, while "S", keeps its lines and the held columns of its header as a closed
--     document does (the set-based runs write their own columns of it, as of a closed one);
--   * the source leaves "S" only on the status control's path, or when a run posts, processes,
--     invoices or generates it (K, O, F, A, whose lines hold); never back to closed or open;
--   * the storno document is not deleted, its lines keep the quantities that take the source's
--     back (no line with a quantity added, changed or deleted), and its reference stays;
--   * neither document changes its key.
-- The record goes when the source gets a letter that does not hold (the status control) or is
-- deleted (the owner's maintenance). The owner's maintenance is not held. The documents that are
-- "S" already with a storno document referring to them are recorded as the run would have
-- recorded them.

CREATE TABLE IF NOT EXISTS welmo_putevi.StorniraniDokumenti (
    Izvor uuid PRIMARY KEY,
    Storno uuid NOT NULL
);
CREATE INDEX IF NOT EXISTS ixStorniraniDokumentiStorno ON welmo_putevi.StorniraniDokumenti (Storno);
REVOKE ALL ON TABLE welmo_putevi.StorniraniDokumenti FROM PUBLIC;

-- The sources already cancelled, each with its latest storno document.
INSERT INTO welmo_putevi.StorniraniDokumenti (Izvor, Storno)
SELECT DISTINCT ON (z.ID) z.ID, st.ID
  FROM FakturiranjeZaglavlja z
  JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID AND s.Oznaka = 'S'
  JOIN FakturiranjeZaglavljaReference r ON r.TemeljniDokumentID = z.ID AND r.Storniranje = 1
  JOIN FakturiranjeZaglavlja st ON st.ID = r.RacunID AND st.ID <> z.ID
 ORDER BY z.ID, st.InsertTime DESC NULLS LAST, st.ID
ON CONFLICT DO NOTHING;

\i putevi/storniranizvor.sql

\i putevi/stornoizvora.sql

\i putevi/stornopar.sql

REVOKE ALL ON FUNCTION welmo_putevi.StorniranIzvor(uuid) FROM PUBLIC;
REVOKE ALL ON FUNCTION welmo_putevi.StornoIzvora(uuid) FROM PUBLIC;
REVOKE ALL ON FUNCTION welmo_putevi.StornoPar(uuid, uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.StorniranIzvor(uuid) TO PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.StornoIzvora(uuid) TO PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.StornoPar(uuid, uuid) TO PUBLIC;

\i putevi/zapisistorniranidokument.sql
REVOKE ALL ON FUNCTION welmo_putevi.ZapisiStorniraniDokument() FROM PUBLIC;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaStorniraniDokument ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaStorniraniDokument
    AFTER UPDATE OF StatusKnjizenjaID ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS DISTINCT FROM NEW.StatusKnjizenjaID)
    EXECUTE FUNCTION welmo_putevi.ZapisiStorniraniDokument();

\i putevi/zaboravistorniranedokumente.sql
REVOKE ALL ON FUNCTION welmo_putevi.ZaboraviStorniraneDokumente() FROM PUBLIC;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZaboraviStorno ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZaboraviStorno
    AFTER DELETE ON FakturiranjeZaglavlja REFERENCING OLD TABLE AS stari
    FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.ZaboraviStorniraneDokumente();

\i dokumenti/trgfakturiranjezaglavljastornoveza.sql

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaStornoVeza ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaStornoVeza
    BEFORE DELETE ON FakturiranjeZaglavlja
    FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeZaglavljaStornoVeza();
DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaStornoVezaKljuc ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaStornoVezaKljuc
    BEFORE UPDATE OF ID ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.ID IS DISTINCT FROM NEW.ID)
    EXECUTE FUNCTION trgFakturiranjeZaglavljaStornoVeza();

\i dokumenti/trgfakturiranjezaglavljareferencestorno.sql

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaReferenceStorno ON FakturiranjeZaglavljaReference;
CREATE TRIGGER trgFakturiranjeZaglavljaReferenceStorno
    BEFORE UPDATE OR DELETE ON FakturiranjeZaglavljaReference
    FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeZaglavljaReferenceStorno();

