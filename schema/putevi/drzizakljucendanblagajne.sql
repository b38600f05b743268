CREATE OR REPLACE FUNCTION welmo_putevi.DrziZakljucenDanBlagajne() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    -- The column that names the till or the register's document kind beside unit and day.
    kolona text := CASE WHEN TG_TABLE_NAME = 'posblagajnastatusiblagajne' THEN 'posblagajnaid' ELSE 'dokumentid' END;
    gotovina text[] := ARRAY['gotovinahrk', 'gotovinaeur', 'iznospologahrk', 'iznospologaeur',
                             'iznospologanakrajuhrk', 'iznospologanakrajueur'];
    -- Who may still do it, for the message.
    kontrola text := E'\r\n\r\nZaključeni dan ispravlja ili briše korisnik s pravom kontrole statusa dokumenata.';
    stari jsonb;
    novi jsonb;
    zatvoren boolean;
BEGIN
    IF pg_has_role(session_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        IF OLD.Zakljucena = 1 AND NOT welmo_putevi.SmijeNaPut('status_dokumenta') THEN
            RAISE EXCEPTION 'Dan blagajne je zaključen i ne može se obrisati.%', kontrola;
        END IF;
        RETURN OLD;
    END IF;
    novi := to_jsonb(NEW);
    IF TG_OP = 'UPDATE' THEN
        stari := to_jsonb(OLD);
        IF OLD.Zakljucena = 1 THEN
            IF EXISTS (SELECT 1 FROM welmo_putevi.ZakljuceniDaniBlagajne o
                        WHERE o.Transakcija = pg_current_xact_id() AND o.Tablica = TG_TABLE_NAME
                          AND o.Kljuc = OLD.ID) THEN
                stari := stari - gotovina;
                novi := novi - gotovina;
            END IF;
            IF stari IS DISTINCT FROM novi AND NOT welmo_putevi.SmijeNaPut('status_dokumenta') THEN
                RAISE EXCEPTION 'Dan blagajne je zaključen i ne može se mijenjati ni ponovno otvoriti.%', kontrola;
            END IF;
            RETURN NEW;
        END IF;
    END IF;
    -- A day another row already closes takes no new row, nor one moved onto it.
    IF TG_OP = 'INSERT' OR (stari -> 'poslovnajedinicaid', stari -> kolona, stari -> 'datum')
                           IS DISTINCT FROM (novi -> 'poslovnajedinicaid', novi -> kolona, novi -> 'datum') THEN
        EXECUTE format('SELECT EXISTS (SELECT 1 FROM public.%I s WHERE s.PoslovnaJedinicaID = $1 AND s.%I = $2 '
                       'AND s.Datum >= date_trunc(''day'', $3) AND s.Datum < date_trunc(''day'', $3) + '
                       'interval ''1 day'' AND s.Zakljucena = 1 AND s.ID IS DISTINCT FROM $4)',
                       TG_TABLE_NAME, kolona)
            INTO zatvoren
            USING NEW.PoslovnaJedinicaID, (novi ->> kolona)::uuid, NEW.Datum, NEW.ID;
        IF zatvoren AND NOT welmo_putevi.SmijeNaPut('status_dokumenta') THEN
            RAISE EXCEPTION 'Dan blagajne je zaključen i ne može se ponovno otvoriti.%', kontrola;
        END IF;
    END IF;
    IF NEW.Zakljucena = 1 THEN
        -- The row closed now. The first mark of a transaction clears those of transactions that have ended.
        IF NOT EXISTS (SELECT 1 FROM welmo_putevi.ZakljuceniDaniBlagajne o
                        WHERE o.Transakcija = pg_current_xact_id()) THEN
            DELETE FROM welmo_putevi.ZakljuceniDaniBlagajne
             WHERE ctid IN (SELECT o.ctid FROM welmo_putevi.ZakljuceniDaniBlagajne o
                             WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                             FOR UPDATE SKIP LOCKED);
        END IF;
        INSERT INTO welmo_putevi.ZakljuceniDaniBlagajne (Transakcija, Tablica, Kljuc)
        VALUES (pg_current_xact_id(), TG_TABLE_NAME, NEW.ID)
        ON CONFLICT DO NOTHING;
    END IF;
    RETURN NEW;
END
$$;
