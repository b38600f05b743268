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

-- A path's general right may name several rights joined by '+', all of which the user needs.
CREATE OR REPLACE FUNCTION welmo_putevi.SmijeNaPut(put text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    r record;
    ima boolean;
    pravo text;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM welmo_putevi.Putevi p WHERE p.Put = SmijeNaPut.put) THEN
        RAISE EXCEPTION 'Nepoznata obrada: %.', put USING ERRCODE = '22023';
    END IF;
    IF pg_has_role(session_user, (SELECT d.datdba FROM pg_database d WHERE d.datname = current_database()),
                   'MEMBER') THEN
        RETURN true;
    END IF;
    FOR r IN SELECT p.Modul, p.Operacija, p.Pravo FROM welmo_putevi.Putevi p WHERE p.Put = SmijeNaPut.put LOOP
        ima := true;
        IF r.Modul IS NOT NULL THEN
            EXECUTE format('SELECT EXISTS (SELECT 1 FROM public.PravaModuli pm '
                           'JOIN public.Moduli m ON m.ID = pm.ModulID '
                           'JOIN public.sysusers u ON u.uid = pm.UserID '
                           'WHERE u.login = session_user AND m.Naziv = $1 AND pm.%I = 1)', lower(r.Operacija))
               INTO ima USING r.Modul;
        END IF;
        IF r.Pravo IS NOT NULL THEN
            FOREACH pravo IN ARRAY string_to_array(r.Pravo, '+') LOOP
                EXIT WHEN NOT coalesce(ima, false);
                EXECUTE format('SELECT EXISTS (SELECT 1 FROM public.Prava p JOIN public.sysusers u ON '
                               'u.uid = p.UserID WHERE u.login = session_user AND p.%I = 1)', lower(pravo))
                   INTO ima;
            END LOOP;
        END IF;
        IF coalesce(ima, false) THEN
            RETURN true;
        END IF;
    END LOOP;
    RETURN false;
END
$$;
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
       OR welmo_putevi.PutOtvoren('status_dokumenta')
       OR (novo = 'S' AND welmo_putevi.PutOtvoren('storno_dokumenta')) THEN
        RETURN NEW;
    END IF;
    RAISE EXCEPTION '%', CASE staro
        WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
        WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
        WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
        WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
        ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
END $$;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaStatusZakljucanog ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaStatusZakljucanog
    BEFORE UPDATE OF StatusKnjizenjaID ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL
                       AND OLD.StatusKnjizenjaID IS DISTINCT FROM NEW.StatusKnjizenjaID)
    EXECUTE FUNCTION trgFakturiranjeZaglavljaStatusZakljucanog();

-- The code table: a row of a letter that holds keeps its letter and is not deleted. The letters
-- compare as the holds compare them (case and spaces count).
CREATE OR REPLACE FUNCTION trgStatusiKnjizenjaZakljucaniZnakovi() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF OLD.Oznaka::text IN ('Z', 'K', 'O', 'F', 'A')
       AND (TG_OP = 'DELETE' OR NEW.Oznaka::text IS DISTINCT FROM OLD.Oznaka::text)
       AND NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER')
    THEN
        RAISE EXCEPTION 'Oznaka statusa knjiženja % se ne može mijenjati ni brisati.', OLD.Oznaka;
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;

DROP TRIGGER IF EXISTS trgStatusiKnjizenjaZakljucaniZnakovi ON StatusiKnjizenja;
CREATE TRIGGER trgStatusiKnjizenjaZakljucaniZnakovi
    BEFORE UPDATE OF Oznaka OR DELETE ON StatusiKnjizenja
    FOR EACH ROW EXECUTE FUNCTION trgStatusiKnjizenjaZakljucaniZnakovi();
