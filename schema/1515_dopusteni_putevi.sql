-- The runs that change closed, posted, processed, invoiced or generated documents by their own
-- rules (the renumbering of a year, the booking of till receipts into the day's sales document,
-- the purchase-price runs, ...) pass the database's hold on such documents with a mark that only
-- the database writes: `welmo_putevi.OtvoriPut(put)` checks that the connected user has the
-- run's right (a module operation of PravaModuli or a general right of Prava, as the run's screen
-- asks it; the owner has every one) and marks the calling transaction of this backend. The holds
-- on the lines and headers (1504, 1505, 1507) read that mark through `welmo_putevi.PutOtvoren()`;
-- no setting a client can make opens them. Without the right no mark is made and the hold stays:
-- the run's writes to closed documents are refused with the document's reason, writes to open
-- ones go on as before. The schema is the owner's; other logins may call the two functions and
-- reach nothing else in it.

CREATE SCHEMA IF NOT EXISTS welmo_putevi;
REVOKE ALL ON SCHEMA welmo_putevi FROM PUBLIC;

-- The paths and the rights that open them: a row passes when its module operation (Modul and
-- Operacija, when named) and its general right (Pravo, a column of Prava, when named) are both
-- the user's; a path opens when any of its rows passes.
CREATE TABLE IF NOT EXISTS welmo_putevi.Putevi (
    Put text NOT NULL,
    Modul text,
    Operacija text CHECK (Operacija IN ('Pristup', 'Dodavanje', 'Izmjena', 'Brisanje', 'Pregled')),
    Pravo text,
    CHECK (Modul IS NOT NULL OR Pravo IS NOT NULL),
    CHECK ((Modul IS NULL) = (Operacija IS NULL))
);
REVOKE ALL ON TABLE welmo_putevi.Putevi FROM PUBLIC;

DELETE FROM welmo_putevi.Putevi;
INSERT INTO welmo_putevi.Putevi (Put, Modul, Operacija, Pravo) VALUES
    -- The renumbering of a year from the document forms, which change headers with "Izmjena".
    ('prenumeriranje', 'Prodaja', 'Izmjena', NULL),
    ('prenumeriranje', 'Skladišno poslovanje', 'Izmjena', NULL),
    ('prenumeriranje', 'Nabava', 'Izmjena', NULL),
    ('prenumeriranje', 'Proizvodnja', 'Izmjena', NULL),
    ('prenumeriranje', 'Recepcija', 'Izmjena', NULL),
    -- The recalculation for a correction of selling prices: the user's own general right.
    ('preracun_zbog_korekcije', NULL, NULL, 'RobnoOmoguciPreracunZbogKorekcije'),
    -- Charge documents generated from sales, stock and production documents.
    ('generiranje_zaduzenja', 'Prodaja', 'Dodavanje', NULL),
    ('generiranje_zaduzenja', 'Skladišno poslovanje', 'Dodavanje', NULL),
    ('generiranje_zaduzenja', 'Proizvodnja', 'Dodavanje', NULL),
    -- The stock tools over the purchase prices and amounts of closed documents.
    ('obrada_nabavne_cijene', 'Skladišno poslovanje', 'Izmjena', NULL),
    ('korekcija_iznosa', 'Skladišno poslovanje', 'Izmjena', NULL),
    -- The purchasing runs over the purchase prices of generated and closed documents.
    ('usklada_nabavnih_cijena', 'Nabava', 'Izmjena', NULL),
    ('nabavne_iz_prosjecnog_ruca', 'Nabava', 'Izmjena', NULL),
    -- Till receipts booked into their sales document: at the till, or posted for a period.
    ('knjizenje_racuna_blagajne', 'POS blagajna', 'Pristup', NULL),
    ('knjizenje_racuna_blagajne', 'Prodaja', 'Dodavanje', NULL),
    -- A receipt made at the till from sales documents, which become invoiced.
    ('racun_iz_dokumenata', 'POS blagajna', 'Pristup', NULL);

-- The marks: a path opened by a transaction of a backend. Only the functions below write them.
CREATE TABLE IF NOT EXISTS welmo_putevi.OtvoreniPutevi (
    Transakcija xid8 NOT NULL,
    Proces integer NOT NULL,
    Put text NOT NULL,
    PRIMARY KEY (Transakcija, Proces, Put)
);
REVOKE ALL ON TABLE welmo_putevi.OtvoreniPutevi FROM PUBLIC;

\i putevi/smijenaput.sql

\i putevi/danblagajneotvoren.sql
\i putevi/kljucputa.sql
\i putevi/novozaglavlje.sql
\i putevi/otvoriput.sql
-- Whether the calling transaction of this backend has opened a path.
CREATE OR REPLACE FUNCTION welmo_putevi.PutOtvoren() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniPutevi o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid())
$$;

-- Every login that writes documents reaches the two functions (the holds call one for whoever
-- writes, the database's owner of the day included, whose rights may come from another role than
-- the schema's): they check the caller's rights themselves and answer only for the caller's own
-- transaction. The tables and the rights check itself stay the schema owner's.
REVOKE ALL ON FUNCTION welmo_putevi.SmijeNaPut(text) FROM PUBLIC;
GRANT USAGE ON SCHEMA welmo_putevi TO PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.OtvoriPut(text) TO PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.PutOtvoren() TO PUBLIC;

