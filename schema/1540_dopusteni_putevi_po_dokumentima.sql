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

\i putevi/putotvoren.sql

REVOKE ALL ON FUNCTION welmo_putevi.OtvoriPut(text, uuid[]) FROM PUBLIC;
REVOKE ALL ON FUNCTION welmo_putevi.PutOtvoren(text, uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.OtvoriPut(text, uuid[]) TO PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.PutOtvoren(text, uuid) TO PUBLIC;

