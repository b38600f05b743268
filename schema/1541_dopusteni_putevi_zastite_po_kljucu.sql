-- The holds on closed documents (1504, 1505, 1507, 1512) ask for the path of the row's own
-- document: a line by its header's key, a header by its own. A path opened for the whole
-- transaction still passes every document; one opened for named documents (1540) passes those
-- only, so a run bound to its documents changes no other closed document in its transaction.
-- The renumbering's path passes a header's number only, never its other held columns or its
-- lines. The bodies are those of 1515 and 1512 otherwise.

-- The hold on a closed document's lines (1504).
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
           AND NOT welmo_putevi.PutOtvoren(NULL::text, zaglavlje) THEN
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

-- The hold on a closed stock or purchasing document's header (1505).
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
       AND NOT welmo_putevi.PutOtvoren(NULL::text, OLD.ID)
       -- The renumbering of a year moves the number and nothing else.
       AND NOT (TG_OP = 'UPDATE' AND welmo_putevi.PutOtvoren('prenumeriranje'::text, OLD.ID)
                AND (OLD.DokumentFakturiranjaID, OLD.RadnaOrganizacijaID, OLD.PoslovnaJedinicaID, OLD.Datum,
                     OLD.PoslovniPartnerID, OLD.UlazniDokumentID, OLD.UlazniDokumentBroj, OLD.UlazniDokumentDatum,
                     OLD.URUkupniIznos, OLD.DatumDopreme, OLD.NacinDopremeID, OLD.MjestoTroskaID, OLD.NosiocTroskaID,
                     OLD.FakturiraID, OLD.Opis, OLD.Napomena, OLD.Provizija, OLD.Popust1, OLD.Popust2)
                    IS NOT DISTINCT FROM
                    (NEW.DokumentFakturiranjaID, NEW.RadnaOrganizacijaID, NEW.PoslovnaJedinicaID, NEW.Datum,
                     NEW.PoslovniPartnerID, NEW.UlazniDokumentID, NEW.UlazniDokumentBroj, NEW.UlazniDokumentDatum,
                     NEW.URUkupniIznos, NEW.DatumDopreme, NEW.NacinDopremeID, NEW.MjestoTroskaID, NEW.NosiocTroskaID,
                     NEW.FakturiraID, NEW.Opis, NEW.Napomena, NEW.Provizija, NEW.Popust1, NEW.Popust2)) THEN
        RAISE EXCEPTION '%', CASE oznaka
            WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
            WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
            WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
            WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
            ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;

-- The stock level of a saved line and the refusal of a new line on a closed document (1507).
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
           AND NOT welmo_putevi.PutOtvoren(NULL::text, NEW.ZaglavljeID) THEN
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

-- The stock levels of new lines and the refusal of new lines on a closed document (1512), each
-- closed header asked for its own path.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeUnosStanje() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
    l record;
    zag record;
    ulaz numeric;
    izlaz numeric;
BEGIN
    -- A line saved alone (as the entry form saves each line): its header read once by its key
    -- under the share lock, its level moved by one upsert of its values; the same rule as below
    -- for many lines, with plans that cost less to start for the one line.
    SELECT x.ZaglavljeID, x.RobaID, x.UlaznaKolicina, x.IzlaznaKolicina, (SELECT count(*) FROM novi) AS broj
      INTO l
      FROM novi x
     LIMIT 1;
    IF l.broj = 1 THEN
        SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, year(h.Datum) AS god,
               ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni, st.Oznaka::text AS oznaka
          INTO zag
          FROM FakturiranjeZaglavlja h
          LEFT JOIN FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID
          LEFT JOIN StatusiKnjizenja st ON st.ID = h.StatusKnjizenjaID
         WHERE h.ID = l.ZaglavljeID
           FOR SHARE OF h;
        IF NOT FOUND THEN
            RETURN NULL;
        END IF;
        IF zag.oznaka IN ('Z', 'K', 'O', 'F', 'A') THEN
            IF NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER')
               AND NOT welmo_putevi.PutOtvoren(NULL::text, l.ZaglavljeID) THEN
                RAISE EXCEPTION '%', CASE zag.oznaka
                    WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
                    WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
                    WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
                    WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
                    ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
            END IF;
        END IF;
        ulaz := CASE WHEN zag.ulazni = 1 THEN ISNULL(l.UlaznaKolicina, 0) ELSE 0 END;
        izlaz := CASE WHEN zag.izlazni = 1 THEN ISNULL(l.IzlaznaKolicina, 0) ELSE 0 END;
        IF l.RobaID IS NOT NULL AND zag.god IS NOT NULL AND (ulaz <> 0 OR izlaz <> 0) THEN
            INSERT INTO FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz,
                                                 Izlaz, Stanje, UpdateTime)
            VALUES (zag.RadnaOrganizacijaID, zag.PoslovnaJedinicaID, l.RobaID, zag.god, ulaz, izlaz, ulaz - izlaz,
                    clock_timestamp())
            ON CONFLICT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) DO UPDATE
                SET Ulaz = ISNULL(s.Ulaz, 0) + EXCLUDED.Ulaz,
                    Izlaz = ISNULL(s.Izlaz, 0) + EXCLUDED.Izlaz,
                    Stanje = ISNULL(s.Stanje, 0) + EXCLUDED.Ulaz - EXCLUDED.Izlaz,
                    UpdateTime = clock_timestamp();
        END IF;
        RETURN NULL;
    END IF;
    -- The headers of the new lines locked and their statuses read in one pass, each header by its
    -- key.
    SELECT min(st.Oznaka::text) FILTER (WHERE st.Oznaka IN ('Z', 'K', 'O', 'F', 'A')
                                          AND NOT welmo_putevi.PutOtvoren(NULL::text, u.ID)) INTO oznaka
      FROM (SELECT DISTINCT n.ZaglavljeID AS ID FROM novi n WHERE n.ZaglavljeID IS NOT NULL) u
     CROSS JOIN LATERAL (SELECT h.StatusKnjizenjaID FROM FakturiranjeZaglavlja h WHERE h.ID = u.ID
                           FOR SHARE OF h) h
      LEFT JOIN StatusiKnjizenja st ON st.ID = h.StatusKnjizenjaID;
    -- A closed document takes new lines only from the owner or on a path the user's right opened
    -- for this transaction or for that document (the marks of 1515 and 1540; no setting a client
    -- could set itself). (The owner's question is asked only of a closed document.)
    IF oznaka IS NOT NULL THEN
        IF NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
            RAISE EXCEPTION '%', CASE oznaka
                WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
                WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
                WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
                WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
                ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
        END IF;
    END IF;
    INSERT INTO FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz, Izlaz,
                                         Stanje, UpdateTime)
    SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, n.RobaID, h.god, sum(k.ulaz), sum(k.izlaz),
           sum(k.ulaz) - sum(k.izlaz), clock_timestamp()
      FROM (SELECT DISTINCT n.ZaglavljeID AS ID FROM novi n WHERE n.ZaglavljeID IS NOT NULL) u
     CROSS JOIN LATERAL (SELECT z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, year(z.Datum) AS god,
                                ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni
                           FROM FakturiranjeZaglavlja z
                           LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID
                          WHERE z.ID = u.ID
                         OFFSET 0) h
      JOIN novi n ON n.ZaglavljeID = u.ID
     CROSS JOIN LATERAL (SELECT CASE WHEN h.ulazni = 1 THEN ISNULL(n.UlaznaKolicina, 0) ELSE 0 END AS ulaz,
                                CASE WHEN h.izlazni = 1 THEN ISNULL(n.IzlaznaKolicina, 0) ELSE 0 END AS izlaz) k
     WHERE n.RobaID IS NOT NULL AND h.god IS NOT NULL
     GROUP BY h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, n.RobaID, h.god
    HAVING bool_or(k.ulaz <> 0 OR k.izlaz <> 0)
    ON CONFLICT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) DO UPDATE
        SET Ulaz = ISNULL(s.Ulaz, 0) + EXCLUDED.Ulaz,
            Izlaz = ISNULL(s.Izlaz, 0) + EXCLUDED.Izlaz,
            Stanje = ISNULL(s.Stanje, 0) + EXCLUDED.Ulaz - EXCLUDED.Izlaz,
            UpdateTime = clock_timestamp();
    RETURN NULL;
END $$;

-- A closed document keeps its key: under another key its lines and held columns would be asked
-- for the path of a document the run never named (a key of a new document, which runs open), and
-- what points to it without a foreign key would lose it. No run moves a header's key; the owner's
-- maintenance is not held.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaKljucZakljucanog() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NEW;
    END IF;
    SELECT s.Oznaka::text INTO oznaka FROM StatusiKnjizenja s WHERE s.ID = OLD.StatusKnjizenjaID;
    IF oznaka IN ('Z', 'K', 'O', 'F', 'A') THEN
        RAISE EXCEPTION '%', CASE oznaka
            WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
            WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
            WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
            WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
            ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
    END IF;
    RETURN NEW;
END $$;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaKljucZakljucanog ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaKljucZakljucanog
    BEFORE UPDATE OF ID ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL AND OLD.ID IS DISTINCT FROM NEW.ID)
    EXECUTE FUNCTION trgFakturiranjeZaglavljaKljucZakljucanog();
