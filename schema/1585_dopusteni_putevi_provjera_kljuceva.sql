-- The keys a run names when it opens its path (1540) are checked against what the run really
-- writes, inside `welmo_putevi.OtvoriPut(put, kljucevi)`, before any mark is made:
--   * the till's booking (`knjizenje_racuna_blagajne`) and the charge generator
--     (`generiranje_zaduzenja`) write documents they make themselves: a key opens when its
--     header was inserted by the calling transaction, and later only when an earlier run of the
--     same path made it (`welmo_putevi.DokumentiPuteva`); the till's document must still be
--     closed ("Z") and without a fiscal identifier, the generated one still generated ("A"), and
--     neither may have left that status since;
--   * the storno (`storno_dokumenta`) opens for a source only when the calling transaction has
--     inserted a storno document whose reference names that source and whose lines take back
--     every goods item's quantities of the source.
-- The headers a transaction inserts are marked by a trigger of the owner's
-- (`welmo_putevi.NovaZaglavlja`), which program users can neither read nor write. The owner's
-- own maintenance is not held and is not checked.
-- The old forms `PutOtvoren()` and `PutOtvoren(text)`, which no hold asks any more, are dropped.

-- The headers inserted by a transaction of a backend, while it runs.
CREATE TABLE IF NOT EXISTS welmo_putevi.NovaZaglavlja (
    Transakcija xid8 NOT NULL,
    Proces integer NOT NULL,
    Kljuc uuid NOT NULL,
    PRIMARY KEY (Transakcija, Proces, Kljuc)
);
REVOKE ALL ON TABLE welmo_putevi.NovaZaglavlja FROM PUBLIC;

-- The documents a run of a path has made: its later runs may write them again.
CREATE TABLE IF NOT EXISTS welmo_putevi.DokumentiPuteva (
    Put text NOT NULL,
    Kljuc uuid NOT NULL,
    PRIMARY KEY (Put, Kljuc)
);
REVOKE ALL ON TABLE welmo_putevi.DokumentiPuteva FROM PUBLIC;

-- The documents the program's runs made before the keys were checked: the sales documents till
-- receipts were booked into, and the generated charge documents made from receipts or documents.
INSERT INTO welmo_putevi.DokumentiPuteva (Put, Kljuc)
SELECT DISTINCT 'knjizenje_racuna_blagajne', r.GeneriranFakturiranjeZaglavljaID
  FROM POSBlagajnaZaglavlja r
  JOIN FakturiranjeZaglavlja z ON z.ID = r.GeneriranFakturiranjeZaglavljaID
  JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID AND s.Oznaka = 'Z'
ON CONFLICT DO NOTHING;
INSERT INTO welmo_putevi.DokumentiPuteva (Put, Kljuc)
SELECT DISTINCT 'generiranje_zaduzenja', z.ID
  FROM FakturiranjeZaglavlja z
  JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID AND s.Oznaka = 'A'
 WHERE EXISTS (SELECT 1 FROM POSBlagajnaZaduzenjaVeze v WHERE v.RacunID = z.ID)
    OR EXISTS (SELECT 1 FROM FakturiranjeVeze v WHERE v.RacunID = z.ID)
ON CONFLICT DO NOTHING;

\i putevi/odvojidokumentputa.sql
REVOKE ALL ON FUNCTION welmo_putevi.OdvojiDokumentPuta() FROM PUBLIC;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaOdvojiDokumentPuta ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaOdvojiDokumentPuta
    AFTER UPDATE OF StatusKnjizenjaID ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS DISTINCT FROM NEW.StatusKnjizenjaID)
    EXECUTE FUNCTION welmo_putevi.OdvojiDokumentPuta();

\i putevi/oznacinovazaglavlja.sql
REVOKE ALL ON FUNCTION welmo_putevi.OznaciNovaZaglavlja() FROM PUBLIC;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaNova ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaNova
    AFTER INSERT ON FakturiranjeZaglavlja REFERENCING NEW TABLE AS nova
    FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.OznaciNovaZaglavlja();

\i putevi/novozaglavlje.sql
REVOKE ALL ON FUNCTION welmo_putevi.NovoZaglavlje(uuid) FROM PUBLIC;

\i putevi/kljucputa.sql
REVOKE ALL ON FUNCTION welmo_putevi.KljucPuta(text, uuid) FROM PUBLIC;

DROP FUNCTION IF EXISTS welmo_putevi.PutOtvoren();
DROP FUNCTION IF EXISTS welmo_putevi.PutOtvoren(text);
