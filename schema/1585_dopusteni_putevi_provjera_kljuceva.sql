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

-- A document leaves its path's run for good when it leaves the status the run writes it in: a
-- till's document once posted or invoiced, a generated one once closed, even if its status is
-- moved back later.
CREATE OR REPLACE FUNCTION welmo_putevi.OdvojiDokumentPuta() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    oznaka text;
BEGIN
    SELECT s.Oznaka::text INTO oznaka FROM public.StatusiKnjizenja s WHERE s.ID = NEW.StatusKnjizenjaID;
    DELETE FROM welmo_putevi.DokumentiPuteva d
     WHERE d.Kljuc = NEW.ID
       AND ((d.Put = 'knjizenje_racuna_blagajne' AND oznaka IS DISTINCT FROM 'Z')
            OR (d.Put = 'generiranje_zaduzenja' AND oznaka IS DISTINCT FROM 'A'));
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.OdvojiDokumentPuta() FROM PUBLIC;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaOdvojiDokumentPuta ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaOdvojiDokumentPuta
    AFTER UPDATE OF StatusKnjizenjaID ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS DISTINCT FROM NEW.StatusKnjizenjaID)
    EXECUTE FUNCTION welmo_putevi.OdvojiDokumentPuta();

-- Marks the headers a statement inserts for its transaction. The first mark of a transaction
-- clears those of transactions that have ended (rows another run holds are left).
CREATE OR REPLACE FUNCTION welmo_putevi.OznaciNovaZaglavlja() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM welmo_putevi.NovaZaglavlja o WHERE o.Transakcija = pg_current_xact_id()) THEN
        DELETE FROM welmo_putevi.NovaZaglavlja
         WHERE ctid IN (SELECT o.ctid FROM welmo_putevi.NovaZaglavlja o
                         WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                         FOR UPDATE SKIP LOCKED);
    END IF;
    INSERT INTO welmo_putevi.NovaZaglavlja (Transakcija, Proces, Kljuc)
    SELECT pg_current_xact_id(), pg_backend_pid(), n.ID FROM nova n WHERE n.ID IS NOT NULL
    ON CONFLICT DO NOTHING;
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.OznaciNovaZaglavlja() FROM PUBLIC;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaNova ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaNova
    AFTER INSERT ON FakturiranjeZaglavlja REFERENCING NEW TABLE AS nova
    FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.OznaciNovaZaglavlja();

-- Whether the calling transaction of this backend inserted the header.
CREATE OR REPLACE FUNCTION welmo_putevi.NovoZaglavlje(kljuc uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM welmo_putevi.NovaZaglavlja o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND o.Kljuc = NovoZaglavlje.kljuc)
$$;
REVOKE ALL ON FUNCTION welmo_putevi.NovoZaglavlje(uuid) FROM PUBLIC;

-- Whether the path's run may name the key: the rules above; the other keyed paths as before
-- (the status control names any document it may clear, the receipt from documents only keys no
-- document has yet).
CREATE OR REPLACE FUNCTION welmo_putevi.KljucPuta(put text, kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    CASE put
    WHEN 'knjizenje_racuna_blagajne' THEN
        RETURN (welmo_putevi.NovoZaglavlje(kljuc)
                OR EXISTS (SELECT 1 FROM welmo_putevi.DokumentiPuteva d WHERE d.Put = KljucPuta.put
                                                                        AND d.Kljuc = KljucPuta.kljuc))
           AND EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
                         JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
                        WHERE z.ID = kljuc AND s.Oznaka = 'Z' AND coalesce(z.FisJIR, '') = '');
    WHEN 'generiranje_zaduzenja' THEN
        RETURN welmo_putevi.NovoZaglavlje(kljuc)
            OR (EXISTS (SELECT 1 FROM welmo_putevi.DokumentiPuteva d WHERE d.Put = KljucPuta.put
                                                                     AND d.Kljuc = KljucPuta.kljuc)
                AND EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
                              JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
                             WHERE z.ID = kljuc AND s.Oznaka = 'A'));
    WHEN 'storno_dokumenta' THEN
        -- The storno document takes back every goods item's quantities of its source.
        RETURN EXISTS (SELECT 1 FROM public.FakturiranjeZaglavljaReference r
                        WHERE r.TemeljniDokumentID = kljuc AND r.Storniranje = 1
                          AND r.RacunID IS DISTINCT FROM kljuc AND welmo_putevi.NovoZaglavlje(r.RacunID)
                          AND NOT EXISTS (SELECT 1 FROM public.FakturiranjeStavke s
                                           WHERE s.ZaglavljeID IN (kljuc, r.RacunID)
                                           GROUP BY s.RobaID
                                          HAVING sum(coalesce(s.UlaznaKolicina, 0)) <> 0
                                              OR sum(coalesce(s.IzlaznaKolicina, 0)) <> 0));
    ELSE
        RETURN true;
    END CASE;
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.KljucPuta(text, uuid) FROM PUBLIC;

-- Opens the path for the named documents (header keys) in the calling transaction of this
-- backend when the user may run it and the run may name every key; false (and no mark) when
-- not, and when a path of new documents names a key a document has. Later calls of the same
-- transaction add keys. A document a path's run made in this transaction is recorded as that
-- path's. The first mark of a transaction clears those of transactions that have ended.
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
    IF NOT pg_has_role(session_user, (SELECT d.datdba FROM pg_database d WHERE d.datname = current_database()),
                       'MEMBER')
       AND EXISTS (SELECT 1 FROM unnest(kljucevi) k WHERE k IS NOT NULL AND NOT welmo_putevi.KljucPuta(put, k)) THEN
        RETURN false;
    END IF;
    IF put IN ('knjizenje_racuna_blagajne', 'generiranje_zaduzenja') THEN
        INSERT INTO welmo_putevi.DokumentiPuteva (Put, Kljuc)
        SELECT DISTINCT put, k FROM unnest(kljucevi) k WHERE k IS NOT NULL AND welmo_putevi.NovoZaglavlje(k)
        ON CONFLICT DO NOTHING;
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

DROP FUNCTION IF EXISTS welmo_putevi.PutOtvoren();
DROP FUNCTION IF EXISTS welmo_putevi.PutOtvoren(text);
