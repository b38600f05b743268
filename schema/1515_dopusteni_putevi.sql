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

-- Whether the connected user (the session's login, also inside a function of the owner's) may
-- run the path. An unknown path is refused.
CREATE OR REPLACE FUNCTION welmo_putevi.SmijeNaPut(put text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    r record;
    ima boolean;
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
        IF ima AND r.Pravo IS NOT NULL THEN
            EXECUTE format('SELECT EXISTS (SELECT 1 FROM public.Prava p JOIN public.sysusers u ON u.uid = p.UserID '
                           'WHERE u.login = session_user AND p.%I = 1)', lower(r.Pravo))
               INTO ima;
        END IF;
        IF coalesce(ima, false) THEN
            RETURN true;
        END IF;
    END LOOP;
    RETURN false;
END
$$;

-- Opens the path for the calling transaction of this backend when the user may run it; false
-- (and no mark) when not. The first mark of a transaction clears those of transactions that
-- have ended (rows another run holds are left).
CREATE OR REPLACE FUNCTION welmo_putevi.OtvoriPut(put text) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT welmo_putevi.SmijeNaPut(put) THEN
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

-- The hold on a closed document's lines (1504), its path read from the mark.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeZakljucanDokument() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
    zaglavlje uuid;
BEGIN
    FOREACH zaglavlje IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.ZaglavljeID]
                                          WHEN 'DELETE' THEN ARRAY[OLD.ZaglavljeID]
                                          ELSE ARRAY[OLD.ZaglavljeID, NEW.ZaglavljeID] END
    LOOP
        SELECT s.Oznaka::text INTO oznaka
          FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s ON s.ID = h.StatusKnjizenjaID
         WHERE h.ID = zaglavlje;
        IF oznaka IN ('Z', 'K', 'O', 'F', 'A')
           AND NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c
                                               WHERE c.oid = TG_RELID), 'MEMBER')
           AND NOT welmo_putevi.PutOtvoren() THEN
            RAISE EXCEPTION '%', CASE oznaka
                WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
                WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
                WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
                WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
                ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
        END IF;
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;

-- The hold on a closed stock or purchasing document's header (1505), its path read from the mark.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaZakljucanDokument() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    SELECT s.Oznaka::text INTO oznaka
      FROM StatusiKnjizenja s
      JOIN FakturiranjeDokumenti d ON d.ID = OLD.DokumentFakturiranjaID
      JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID
     WHERE s.ID = OLD.StatusKnjizenjaID
       AND (coalesce(k.Skladisno, 0) = 1 OR coalesce(k.Nabava, 0) = 1);
    IF oznaka IN ('Z', 'K', 'O', 'F', 'A')
       AND (TG_OP = 'DELETE'
            OR (OLD.DokumentFakturiranjaID, OLD.RadnaOrganizacijaID, OLD.PoslovnaJedinicaID, OLD.Broj, OLD.Datum,
                OLD.PoslovniPartnerID, OLD.UlazniDokumentID, OLD.UlazniDokumentBroj, OLD.UlazniDokumentDatum,
                OLD.URUkupniIznos, OLD.DatumDopreme, OLD.NacinDopremeID, OLD.MjestoTroskaID, OLD.NosiocTroskaID,
                OLD.FakturiraID, OLD.Opis, OLD.Napomena, OLD.Provizija, OLD.Popust1, OLD.Popust2)
               IS DISTINCT FROM
               (NEW.DokumentFakturiranjaID, NEW.RadnaOrganizacijaID, NEW.PoslovnaJedinicaID, NEW.Broj, NEW.Datum,
                NEW.PoslovniPartnerID, NEW.UlazniDokumentID, NEW.UlazniDokumentBroj, NEW.UlazniDokumentDatum,
                NEW.URUkupniIznos, NEW.DatumDopreme, NEW.NacinDopremeID, NEW.MjestoTroskaID, NEW.NosiocTroskaID,
                NEW.FakturiraID, NEW.Opis, NEW.Napomena, NEW.Provizija, NEW.Popust1, NEW.Popust2))
       AND NOT welmo_putevi.PutOtvoren() THEN
        RAISE EXCEPTION '%', CASE oznaka
            WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
            WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
            WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
            WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
            ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;

-- The stock level of a saved line and the refusal of a new line on a closed document (1507), its
-- path read from the mark, and only for a line of a closed document.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeInsUpdStanje() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    z record;
    ulaz numeric;
    izlaz numeric;
    provjeri boolean;
BEGIN
    IF TG_OP = 'UPDATE' AND NEW.RobaID IS NOT DISTINCT FROM OLD.RobaID
       AND NEW.ZaglavljeID IS NOT DISTINCT FROM OLD.ZaglavljeID
       AND NEW.UlaznaKolicina IS NOT DISTINCT FROM OLD.UlaznaKolicina
       AND NEW.IzlaznaKolicina IS NOT DISTINCT FROM OLD.IzlaznaKolicina THEN
        RETURN NEW;
    END IF;
    IF TG_OP IN ('UPDATE', 'DELETE') AND OLD.RobaID IS NOT NULL
       AND (ISNULL(OLD.UlaznaKolicina, 0) <> 0 OR ISNULL(OLD.IzlaznaKolicina, 0) <> 0) THEN
        SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, year(h.Datum) AS god,
               ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni
          INTO z
          FROM FakturiranjeZaglavlja h LEFT JOIN FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID
         WHERE h.ID = OLD.ZaglavljeID
           FOR SHARE OF h;
        IF FOUND THEN
            ulaz := CASE WHEN z.ulazni = 1 THEN ISNULL(OLD.UlaznaKolicina, 0) ELSE 0 END;
            izlaz := CASE WHEN z.izlazni = 1 THEN ISNULL(OLD.IzlaznaKolicina, 0) ELSE 0 END;
        END IF;
        IF FOUND AND z.god IS NOT NULL AND (ulaz <> 0 OR izlaz <> 0) THEN
            INSERT INTO FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz,
                                                 Izlaz, Stanje, UpdateTime)
            VALUES (z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, OLD.RobaID, z.god, -ulaz, -izlaz, izlaz - ulaz,
                    clock_timestamp())
            ON CONFLICT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) DO UPDATE
                SET Ulaz = ISNULL(s.Ulaz, 0) + EXCLUDED.Ulaz,
                    Izlaz = ISNULL(s.Izlaz, 0) + EXCLUDED.Izlaz,
                    Stanje = ISNULL(s.Stanje, 0) + EXCLUDED.Ulaz - EXCLUDED.Izlaz,
                    UpdateTime = clock_timestamp();
        END IF;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    provjeri := TG_OP = 'INSERT';
    IF provjeri OR (NEW.RobaID IS NOT NULL
                    AND (ISNULL(NEW.UlaznaKolicina, 0) <> 0 OR ISNULL(NEW.IzlaznaKolicina, 0) <> 0)) THEN
        SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, year(h.Datum) AS god,
               ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni, st.Oznaka::text AS oznaka
          INTO z
          FROM FakturiranjeZaglavlja h LEFT JOIN FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID
               LEFT JOIN StatusiKnjizenja st ON st.ID = h.StatusKnjizenjaID
         WHERE h.ID = NEW.ZaglavljeID
           FOR SHARE OF h;
        IF provjeri AND z.oznaka IN ('Z', 'K', 'O', 'F', 'A')
           AND NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER')
           AND NOT welmo_putevi.PutOtvoren() THEN
            RAISE EXCEPTION '%', CASE z.oznaka
                WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
                WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
                WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
                WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
                ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
        END IF;
        ulaz := 0;
        izlaz := 0;
        IF FOUND AND NEW.RobaID IS NOT NULL THEN
            ulaz := CASE WHEN z.ulazni = 1 THEN ISNULL(NEW.UlaznaKolicina, 0) ELSE 0 END;
            izlaz := CASE WHEN z.izlazni = 1 THEN ISNULL(NEW.IzlaznaKolicina, 0) ELSE 0 END;
        END IF;
        IF z.god IS NOT NULL AND (ulaz <> 0 OR izlaz <> 0) THEN
            INSERT INTO FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz,
                                                 Izlaz, Stanje, UpdateTime)
            VALUES (z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, NEW.RobaID, z.god, ulaz, izlaz, ulaz - izlaz,
                    clock_timestamp())
            ON CONFLICT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) DO UPDATE
                SET Ulaz = ISNULL(s.Ulaz, 0) + EXCLUDED.Ulaz,
                    Izlaz = ISNULL(s.Izlaz, 0) + EXCLUDED.Izlaz,
                    Stanje = ISNULL(s.Stanje, 0) + EXCLUDED.Ulaz - EXCLUDED.Izlaz,
                    UpdateTime = clock_timestamp();
        END IF;
    END IF;
    RETURN NEW;
END $$;
