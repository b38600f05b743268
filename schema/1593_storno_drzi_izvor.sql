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

-- Whether the key is a recorded storno's source (whatever its status now).
CREATE OR REPLACE FUNCTION welmo_putevi.StorniranIzvor(kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM welmo_putevi.StorniraniDokumenti d WHERE d.Izvor = kljuc);
END
$$;

-- Whether the key is the storno document of a recorded source.
CREATE OR REPLACE FUNCTION welmo_putevi.StornoIzvora(kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM welmo_putevi.StorniraniDokumenti d WHERE d.Storno = kljuc);
END
$$;

-- Whether the two keys are a recorded source and its storno document.
CREATE OR REPLACE FUNCTION welmo_putevi.StornoPar(izvor uuid, storno uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM welmo_putevi.StorniraniDokumenti d
                    WHERE d.Izvor = StornoPar.izvor AND d.Storno = StornoPar.storno);
END
$$;

REVOKE ALL ON FUNCTION welmo_putevi.StorniranIzvor(uuid) FROM PUBLIC;
REVOKE ALL ON FUNCTION welmo_putevi.StornoIzvora(uuid) FROM PUBLIC;
REVOKE ALL ON FUNCTION welmo_putevi.StornoPar(uuid, uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.StorniranIzvor(uuid) TO PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.StornoIzvora(uuid) TO PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.StornoPar(uuid, uuid) TO PUBLIC;

-- Records the source the storno's path moves to "S", with the storno document this transaction
-- wrote for it (the first record stays); forgets it when it gets a letter that does not hold.
CREATE OR REPLACE FUNCTION welmo_putevi.ZapisiStorniraniDokument() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    oznaka text;
BEGIN
    SELECT s.Oznaka::text INTO oznaka FROM public.StatusiKnjizenja s WHERE s.ID = NEW.StatusKnjizenjaID;
    IF oznaka = 'S' THEN
        IF welmo_putevi.PutOtvoren('storno_dokumenta'::text, NEW.ID) THEN
            INSERT INTO welmo_putevi.StorniraniDokumenti (Izvor, Storno)
            SELECT NEW.ID, r.RacunID
              FROM public.FakturiranjeZaglavljaReference r
             WHERE r.TemeljniDokumentID = NEW.ID AND r.Storniranje = 1 AND r.RacunID IS DISTINCT FROM NEW.ID
               AND welmo_putevi.NovoZaglavlje(r.RacunID)
             ORDER BY r.RacunID
             LIMIT 1
            ON CONFLICT DO NOTHING;
        END IF;
    ELSIF oznaka IS NULL OR oznaka NOT IN ('Z', 'K', 'O', 'F', 'A') THEN
        DELETE FROM welmo_putevi.StorniraniDokumenti d WHERE d.Izvor = NEW.ID;
    END IF;
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.ZapisiStorniraniDokument() FROM PUBLIC;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaStorniraniDokument ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaStorniraniDokument
    AFTER UPDATE OF StatusKnjizenjaID ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS DISTINCT FROM NEW.StatusKnjizenjaID)
    EXECUTE FUNCTION welmo_putevi.ZapisiStorniraniDokument();

-- Forgets the records of deleted headers (only the owner deletes a recorded one).
CREATE OR REPLACE FUNCTION welmo_putevi.ZaboraviStorniraneDokumente() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    DELETE FROM welmo_putevi.StorniraniDokumenti d
     WHERE d.Izvor IN (SELECT o.ID FROM stari o) OR d.Storno IN (SELECT o.ID FROM stari o);
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.ZaboraviStorniraneDokumente() FROM PUBLIC;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZaboraviStorno ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZaboraviStorno
    AFTER DELETE ON FakturiranjeZaglavlja REFERENCING OLD TABLE AS stari
    FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.ZaboraviStorniraneDokumente();

-- A recorded source or storno document is not deleted and keeps its key.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaStornoVeza() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF welmo_putevi.StornoIzvora(OLD.ID) THEN
        RAISE EXCEPTION 'Storno dokument se ne može brisati ni mijenjati dok je dokument koji stornira storniran.';
    END IF;
    IF welmo_putevi.StorniranIzvor(OLD.ID)
       AND EXISTS (SELECT 1 FROM StatusiKnjizenja s WHERE s.ID = OLD.StatusKnjizenjaID AND s.Oznaka = 'S') THEN
        RAISE EXCEPTION 'Dokument se ne može mijenjati jer je storniran.';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaStornoVeza ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaStornoVeza
    BEFORE DELETE ON FakturiranjeZaglavlja
    FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeZaglavljaStornoVeza();
DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaStornoVezaKljuc ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaStornoVezaKljuc
    BEFORE UPDATE OF ID ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.ID IS DISTINCT FROM NEW.ID)
    EXECUTE FUNCTION trgFakturiranjeZaglavljaStornoVeza();

-- The reference of a recorded storno to its source stays as written.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaReferenceStorno() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF OLD.Storniranje = 1
       AND NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER')
       AND welmo_putevi.StornoPar(OLD.TemeljniDokumentID, OLD.RacunID) THEN
        RAISE EXCEPTION 'Storno dokument se ne može brisati ni mijenjati dok je dokument koji stornira storniran.';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaReferenceStorno ON FakturiranjeZaglavljaReference;
CREATE TRIGGER trgFakturiranjeZaglavljaReferenceStorno
    BEFORE UPDATE OR DELETE ON FakturiranjeZaglavljaReference
    FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeZaglavljaReferenceStorno();

-- A closed document's status (1517, 1540); a recorded source keeps "S" off the status control's
-- path but for the runs' moves to a letter that holds.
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
    IF staro = 'S' THEN
        SELECT s.Oznaka::text INTO novo FROM StatusiKnjizenja s WHERE s.ID = NEW.StatusKnjizenjaID;
        IF novo IN ('K', 'O', 'F', 'A') OR NOT welmo_putevi.StorniranIzvor(OLD.ID)
           OR welmo_putevi.PutOtvoren('status_dokumenta'::text, OLD.ID) THEN
            RETURN NEW;
        END IF;
        RAISE EXCEPTION 'Dokument se ne može mijenjati jer je storniran.';
    END IF;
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
