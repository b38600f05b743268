-- The automatic production charge of goods sold (at the till, from the documents of POS sales, or
-- from a production record's items) writes documents it makes itself: the day's charge document
-- of a unit and kind, made processed ("O"), and a record's issue note of raw materials, made
-- generated ("A"). Both are held as soon as they are made, so the run opens its own path
-- (`automatsko_zaduzenje`) for them: a key opens when the calling transaction inserted its header,
-- and later only for a document an earlier run of the path made while it keeps the status it was
-- made with (the charge document "O", the issue note "A"); once it leaves that status (posted,
-- closed) it is the run's no more, even moved back. The day's charge document that is no longer
-- the run's gets a new one beside it (`PutPrimaDokument`, 1587).

DELETE FROM welmo_putevi.Putevi WHERE Put = 'automatsko_zaduzenje';
INSERT INTO welmo_putevi.Putevi (Put, Modul, Operacija, Pravo) VALUES
    ('automatsko_zaduzenje', 'POS blagajna', 'Pristup', NULL),
    ('automatsko_zaduzenje', 'Prodaja', 'Dodavanje', NULL),
    ('automatsko_zaduzenje', 'Skladišno poslovanje', 'Dodavanje', NULL),
    ('automatsko_zaduzenje', 'Proizvodnja', 'Dodavanje', NULL);

-- The run's documents made before: processed charge documents of the units' and goods' automatic
-- charge kinds, and the generated issue notes linked to a production record.
INSERT INTO welmo_putevi.DokumentiPuteva (Put, Kljuc)
SELECT DISTINCT 'automatsko_zaduzenje', z.ID
  FROM FakturiranjeZaglavlja z
  JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID AND s.Oznaka = 'O'
 WHERE z.DokumentFakturiranjaID IN (SELECT j.ProizvodnjaDokumentZaduzenjaID FROM FakturiranjePoslovneJedinice j
                                    UNION SELECT r.ProizvodnjaDokumentAutomatskogZaduzenjaID FROM FakturiranjeRoba r)
ON CONFLICT DO NOTHING;
INSERT INTO welmo_putevi.DokumentiPuteva (Put, Kljuc)
SELECT DISTINCT 'automatsko_zaduzenje', z.ID
  FROM ProizvodnjaZapisniciIzdatniceVeze v
  JOIN FakturiranjeZaglavlja z ON z.ID = v.IzdatnicaID
  JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID AND s.Oznaka = 'A'
ON CONFLICT DO NOTHING;

REVOKE ALL ON FUNCTION welmo_putevi.OdvojiDokumentPuta() FROM PUBLIC;

REVOKE ALL ON FUNCTION welmo_putevi.KljucPuta(text, uuid) FROM PUBLIC;

