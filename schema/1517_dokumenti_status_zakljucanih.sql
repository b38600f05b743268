-- A closed, posted, processed, invoiced or generated document (Z, K, O, F, A) keeps its status
-- against program users, whatever its kind: without it the holds on its lines (1504, 1507) and its
-- deletion (0970) are gone with one UPDATE of the header. From one of these statuses to another
-- (a closed document posted, invoiced, processed) stays open, as the runs do it and the lines stay
-- held. Out of them (no status, or R, S, P, G, X, whose lines are open) only on a path:
--   status_dokumenta  the clearing of a status from the document forms, with the rights that
--                     command asks ("Postavke" and "KontrolaStatusaDokumenata");
--   storno_dokumenta  the storno, which marks its source "S" in the transaction that adds the
--                     storno document ("Dodavanje" of the document's module).
-- The letters of the code table of statuses that hold are the database's too: renaming or
-- deleting such a row would open every document that has it. The owner's maintenance is not held.

REVOKE ALL ON FUNCTION welmo_putevi.SmijeNaPut(text) FROM PUBLIC;

DELETE FROM welmo_putevi.Putevi WHERE Put IN ('status_dokumenta', 'storno_dokumenta');
INSERT INTO welmo_putevi.Putevi (Put, Modul, Operacija, Pravo) VALUES
    ('status_dokumenta', NULL, NULL, 'Postavke+KontrolaStatusaDokumenata'),
    ('storno_dokumenta', 'Prodaja', 'Dodavanje', NULL),
    ('storno_dokumenta', 'Skladišno poslovanje', 'Dodavanje', NULL),
    ('storno_dokumenta', 'Nabava', 'Dodavanje', NULL),
    ('storno_dokumenta', 'Proizvodnja', 'Dodavanje', NULL),
    ('storno_dokumenta', 'Recepcija', 'Dodavanje', NULL);

-- Whether the calling transaction of this backend has opened the named path.
CREATE OR REPLACE FUNCTION welmo_putevi.PutOtvoren(put text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniPutevi o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND o.Put = PutOtvoren.put)
$$;
REVOKE ALL ON FUNCTION welmo_putevi.PutOtvoren(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.PutOtvoren(text) TO PUBLIC;

\i dokumenti/trgfakturiranjezaglavljastatuszakljucanog.sql

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaStatusZakljucanog ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaStatusZakljucanog
    BEFORE UPDATE OF StatusKnjizenjaID ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL
                       AND OLD.StatusKnjizenjaID IS DISTINCT FROM NEW.StatusKnjizenjaID)
    EXECUTE FUNCTION trgFakturiranjeZaglavljaStatusZakljucanog();

\i dokumenti/trgstatusiknjizenjazakljucaniznakovi.sql

DROP TRIGGER IF EXISTS trgStatusiKnjizenjaZakljucaniZnakovi ON StatusiKnjizenja;
CREATE TRIGGER trgStatusiKnjizenjaZakljucaniZnakovi
    BEFORE UPDATE OF Oznaka OR DELETE ON StatusiKnjizenja
    FOR EACH ROW EXECUTE FUNCTION trgStatusiKnjizenjaZakljucaniZnakovi();
