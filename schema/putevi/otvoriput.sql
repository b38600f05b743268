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

-- Opens the path for the named documents (1585), the automatic charge's documents recorded as the
-- booking's and the generator's are. The change of an issued receipt's payment and tips
-- (`promjena_placanja_racuna`) opens only inside the owner's routines that make it
-- (`PromijeniNacinPlacanjaRacuna`, `UpisiNapojnicuRacuna`), never for a program user's own writes.
CREATE OR REPLACE FUNCTION welmo_putevi.OtvoriPut(put text, kljucevi uuid[]) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT welmo_putevi.SmijeNaPut(put) THEN
        RETURN false;
    END IF;
    IF put = 'promjena_placanja_racuna'
       AND NOT pg_has_role(session_user, (SELECT d.datdba FROM pg_database d WHERE d.datname = current_database()),
                           'MEMBER') THEN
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
    PERFORM welmo_putevi.OznaciPut(put, kljucevi);
    RETURN true;
END
$$;
