-- A path past the hold on closed documents opens for the documents its run writes. The runs that
-- change one document or a few named ones (the clearing of a status from the document forms, the
-- storno of a document, a till receipt booked into its day's sales document, a till receipt made
-- from sales documents, a charge document generated from another) open their path with the header keys of those documents:
-- `welmo_putevi.OtvoriPut(put, kljucevi)` checks the user's right as `OtvoriPut(put)` does and
-- marks the keys for the calling transaction of this backend; the holds ask
-- `welmo_putevi.PutOtvoren(put, kljuc)` with the key of the row's document, so another closed
-- document stays held in that transaction. Such a path no longer opens for the whole
-- transaction: `OtvoriPut(put)` answers false for it and marks nothing. The runs that write the
-- documents of a year, a period or a selection set-based keep the transaction-wide mark
-- (`welmo_putevi.SkupniPutevi`).

-- The paths that may open for the whole transaction.
CREATE TABLE IF NOT EXISTS welmo_putevi.SkupniPutevi (
    Put text PRIMARY KEY
);
REVOKE ALL ON TABLE welmo_putevi.SkupniPutevi FROM PUBLIC;

DELETE FROM welmo_putevi.SkupniPutevi;
INSERT INTO welmo_putevi.SkupniPutevi (Put) VALUES
    ('prenumeriranje'),             -- every document of a year and kind
    ('preracun_zbog_korekcije'),    -- the lines a selection of documents and goods names
    ('obrada_nabavne_cijene'),      -- the issues of a period
    ('korekcija_iznosa'),           -- the lines of a period
    ('usklada_nabavnih_cijena'),    -- the internal documents of a period
    ('nabavne_iz_prosjecnog_ruca'); -- the documents of a period

-- The paths whose run writes past the hold only documents it makes itself (a till receipt made
-- from sales documents writes the lines of the stornos it adds; the documents it takes over only
-- move to "F", which is no opening): they open for keys no document has yet, never for an
-- existing one.
CREATE TABLE IF NOT EXISTS welmo_putevi.PuteviNovihDokumenata (
    Put text PRIMARY KEY
);
REVOKE ALL ON TABLE welmo_putevi.PuteviNovihDokumenata FROM PUBLIC;

DELETE FROM welmo_putevi.PuteviNovihDokumenata;
INSERT INTO welmo_putevi.PuteviNovihDokumenata (Put) VALUES ('racun_iz_dokumenata');

-- The marked documents: a path opened by a transaction of a backend for the header keys named.
-- Only the functions below write them.
CREATE TABLE IF NOT EXISTS welmo_putevi.OtvoreniDokumenti (
    Transakcija xid8 NOT NULL,
    Proces integer NOT NULL,
    Kljuc uuid NOT NULL,
    Put text NOT NULL,
    PRIMARY KEY (Transakcija, Proces, Kljuc, Put)
);
REVOKE ALL ON TABLE welmo_putevi.OtvoreniDokumenti FROM PUBLIC;

-- The whole transaction's mark, for the paths that may have it only; false (and no mark) for the
-- others and for a user without the run's right.
CREATE OR REPLACE FUNCTION welmo_putevi.OtvoriPut(put text) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT welmo_putevi.SmijeNaPut(put)
       OR NOT EXISTS (SELECT 1 FROM welmo_putevi.SkupniPutevi s WHERE s.Put = OtvoriPut.put) THEN
        RETURN false;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniPutevi o WHERE o.Transakcija = pg_current_xact_id()) THEN
        DELETE FROM welmo_putevi.OtvoreniPutevi
         WHERE ctid IN (SELECT o.ctid FROM welmo_putevi.OtvoreniPutevi o
                         WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                         FOR UPDATE SKIP LOCKED);
    END IF;
    INSERT INTO welmo_putevi.OtvoreniPutevi (Transakcija, Proces, Put)
    VALUES (pg_current_xact_id(), pg_backend_pid(), put)
    ON CONFLICT DO NOTHING;
    RETURN true;
END
$$;

-- Opens the path for the named documents (header keys) in the calling transaction of this
-- backend when the user may run it; false (and no mark) when not, and when a path of new
-- documents names a key a document has. Later calls of the same transaction add keys. The first mark of a transaction clears those of transactions that have
-- ended (rows another run holds are left).
CREATE OR REPLACE FUNCTION welmo_putevi.OtvoriPut(put text, kljucevi uuid[]) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT welmo_putevi.SmijeNaPut(put) THEN
        RETURN false;
    END IF;
    IF EXISTS (SELECT 1 FROM welmo_putevi.PuteviNovihDokumenata n WHERE n.Put = OtvoriPut.put)
       AND EXISTS (SELECT 1 FROM unnest(kljucevi) k JOIN public.FakturiranjeZaglavlja z ON z.ID = k) THEN
        RETURN false;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniDokumenti o WHERE o.Transakcija = pg_current_xact_id()) THEN
        DELETE FROM welmo_putevi.OtvoreniDokumenti
         WHERE ctid IN (SELECT o.ctid FROM welmo_putevi.OtvoreniDokumenti o
                         WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                         FOR UPDATE SKIP LOCKED);
    END IF;
    INSERT INTO welmo_putevi.OtvoreniDokumenti (Transakcija, Proces, Kljuc, Put)
    SELECT DISTINCT pg_current_xact_id(), pg_backend_pid(), k, put
      FROM unnest(kljucevi) k
     WHERE k IS NOT NULL
    ON CONFLICT DO NOTHING;
    RETURN true;
END
$$;

-- Whether the calling transaction of this backend may write the document of the key on the named
-- path: the path opened for the whole transaction or for that document. Asked for any path (NULL),
-- as the holds on lines and headers ask, the status-control and storno paths do not count: they
-- move the document's status only; nor does the renumbering, which moves the headers' numbers
-- only (the header's hold asks it by name for that column).
CREATE OR REPLACE FUNCTION welmo_putevi.PutOtvoren(put text, kljuc uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniPutevi o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND (o.Put = PutOtvoren.put OR (PutOtvoren.put IS NULL AND o.Put <> 'prenumeriranje')))
        OR EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniDokumenti o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND o.Kljuc = PutOtvoren.kljuc
                      AND (o.Put = PutOtvoren.put
                           OR (PutOtvoren.put IS NULL AND o.Put NOT IN ('status_dokumenta', 'storno_dokumenta'))))
$$;

REVOKE ALL ON FUNCTION welmo_putevi.OtvoriPut(text, uuid[]) FROM PUBLIC;
REVOKE ALL ON FUNCTION welmo_putevi.PutOtvoren(text, uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.OtvoriPut(text, uuid[]) TO PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.PutOtvoren(text, uuid) TO PUBLIC;

-- A closed document's status (1517): the status-control and the storno paths open for the
-- document they were opened for.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaStatusZakljucanog() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    staro text;
    novo text;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NEW;
    END IF;
    SELECT s.Oznaka::text INTO staro FROM StatusiKnjizenja s WHERE s.ID = OLD.StatusKnjizenjaID;
    IF staro IS NULL OR staro NOT IN ('Z', 'K', 'O', 'F', 'A') THEN
        RETURN NEW;
    END IF;
    SELECT s.Oznaka::text INTO novo FROM StatusiKnjizenja s WHERE s.ID = NEW.StatusKnjizenjaID;
    IF novo IN ('Z', 'K', 'O', 'F', 'A')
       OR welmo_putevi.PutOtvoren('status_dokumenta'::text, OLD.ID)
       OR (novo = 'S' AND welmo_putevi.PutOtvoren('storno_dokumenta'::text, OLD.ID)) THEN
        RETURN NEW;
    END IF;
    RAISE EXCEPTION '%', CASE staro
        WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
        WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
        WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
        WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
        ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
END $$;
