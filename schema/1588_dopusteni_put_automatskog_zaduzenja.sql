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

-- A document leaves its path's run for good when it leaves the status the run writes it in (the
-- automatic charge's at any change of its status).
CREATE OR REPLACE FUNCTION welmo_putevi.OdvojiDokumentPuta() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    oznaka text;
BEGIN
    SELECT s.Oznaka::text INTO oznaka FROM public.StatusiKnjizenja s WHERE s.ID = NEW.StatusKnjizenjaID;
    DELETE FROM welmo_putevi.DokumentiPuteva d
     WHERE d.Kljuc = NEW.ID
       AND ((d.Put = 'knjizenje_racuna_blagajne' AND oznaka IS DISTINCT FROM 'Z')
            OR (d.Put = 'generiranje_zaduzenja' AND oznaka IS DISTINCT FROM 'A')
            OR d.Put = 'automatsko_zaduzenje');
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.OdvojiDokumentPuta() FROM PUBLIC;

-- Whether the path's run may name the key (1585), the automatic charge added.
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
    WHEN 'automatsko_zaduzenje' THEN
        RETURN welmo_putevi.NovoZaglavlje(kljuc)
            OR (EXISTS (SELECT 1 FROM welmo_putevi.DokumentiPuteva d WHERE d.Put = KljucPuta.put
                                                                     AND d.Kljuc = KljucPuta.kljuc)
                AND EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
                              JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
                             WHERE z.ID = kljuc AND s.Oznaka IN ('O', 'A')));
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

-- Opens the path for the named documents (1585), the automatic charge's documents recorded as the
-- booking's and the generator's are.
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
    IF put IN ('knjizenje_racuna_blagajne', 'generiranje_zaduzenja', 'automatsko_zaduzenje') THEN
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
