-- The two statement checks after new sales lines ask less of the server on the common save, with
-- the same refusals and the same stock levels:
-- - the levels' upkeep learns in its first pass over the new lines whether any of them has goods
--   and a quantity; when none has, it still locks the headers and refuses a closed document's new
--   lines as before, and then ends without the levels' upsert, which would write nothing (a level
--   moves only for a line with goods and a quantity other than zero);
-- - the cancelled documents' check asks whether the user stands for the table's owner (who may
--   write anything) only when it has found a line to refuse, not before every insert: one statement
--   less for every user's save, the same outcome for the owner.
-- The cancelled documents' check runs here, after the levels, in the same call: one statement
-- trigger less for every insert. A line saved alone moves an existing level by a plain UPDATE
-- (its upsert only for a level not there yet), so that the levels' own insert check is not
-- started for a level that only changes, and the cancelled documents' check reads the header's
-- status the levels' read has already locked.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeUnosStanje() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
    l record;
    zag record;
    kol_ulaz numeric;
    kol_izlaz numeric;
    storno text;
BEGIN
    -- A line saved alone (as the entry form saves each line): its header read once by its key
    -- under the share lock, its level moved by its values (an UPDATE; the upsert for a new level);
    -- the same rule as below for many lines, with plans that cost less to start for the one line.
    -- In the same pass:
    -- whether any line has goods and a quantity (without one no level moves).
    SELECT x.ZaglavljeID, x.RobaID, x.UlaznaKolicina, x.IzlaznaKolicina, s.broj, s.roba
      INTO l
      FROM novi x
     CROSS JOIN (SELECT count(*) AS broj,
                        coalesce(bool_or(n.RobaID IS NOT NULL AND n.ZaglavljeID IS NOT NULL
                                         AND (ISNULL(n.UlaznaKolicina, 0) <> 0 OR ISNULL(n.IzlaznaKolicina, 0) <> 0)),
                                 false) AS roba
                   FROM novi n) s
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
        kol_ulaz := CASE WHEN zag.ulazni = 1 THEN ISNULL(l.UlaznaKolicina, 0) ELSE 0 END;
        kol_izlaz := CASE WHEN zag.izlazni = 1 THEN ISNULL(l.IzlaznaKolicina, 0) ELSE 0 END;
        IF l.RobaID IS NOT NULL AND zag.god IS NOT NULL AND (kol_ulaz <> 0 OR kol_izlaz <> 0) THEN
            UPDATE FakturiranjeStanje s
               SET Ulaz = ISNULL(s.Ulaz, 0) + kol_ulaz,
                   Izlaz = ISNULL(s.Izlaz, 0) + kol_izlaz,
                   Stanje = ISNULL(s.Stanje, 0) + kol_ulaz - kol_izlaz,
                   UpdateTime = clock_timestamp()
             WHERE s.Godina = zag.god AND s.RadnaOrganizacijaID = zag.RadnaOrganizacijaID
               AND s.PoslovnaJedinicaID = zag.PoslovnaJedinicaID AND s.RobaID = l.RobaID;
            IF NOT FOUND THEN
                INSERT INTO FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz,
                                                     Izlaz, Stanje, UpdateTime)
                VALUES (zag.RadnaOrganizacijaID, zag.PoslovnaJedinicaID, l.RobaID, zag.god, kol_ulaz, kol_izlaz,
                        kol_ulaz - kol_izlaz, clock_timestamp())
                ON CONFLICT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) DO UPDATE
                    SET Ulaz = ISNULL(s.Ulaz, 0) + EXCLUDED.Ulaz,
                        Izlaz = ISNULL(s.Izlaz, 0) + EXCLUDED.Izlaz,
                        Stanje = ISNULL(s.Stanje, 0) + EXCLUDED.Ulaz - EXCLUDED.Izlaz,
                        UpdateTime = clock_timestamp();
            END IF;
        END IF;
        -- No line with a quantity into a cancelled source's storno document, no line into a
        -- cancelled source that is "S".
        IF (ISNULL(l.UlaznaKolicina, 0) <> 0 OR ISNULL(l.IzlaznaKolicina, 0) <> 0)
           AND welmo_putevi.StornoIzvora(l.ZaglavljeID) THEN
            storno := 'storno';
        -- (An open document's status is empty: the comparison is made false there, so that the
        -- recorded sources are not asked for it, as an empty status would leave them to be.)
        ELSIF zag.oznaka IS NOT DISTINCT FROM 'S' AND welmo_putevi.StorniranIzvor(l.ZaglavljeID)
              AND NOT welmo_putevi.PutOtvoren(NULL::text, l.ZaglavljeID) THEN
            storno := 'S';
        END IF;
    ELSE
        -- The headers of the new lines locked and their statuses read in one pass, each header by its
        -- key.
        SELECT min(st.Oznaka::text) FILTER (WHERE CASE WHEN st.Oznaka IN ('Z', 'K', 'O', 'F', 'A')
                                                       THEN NOT welmo_putevi.PutOtvoren(NULL::text, u.ID)
                                                       ELSE false END) INTO oznaka
          FROM (SELECT DISTINCT n.ZaglavljeID AS ID FROM novi n WHERE n.ZaglavljeID IS NOT NULL) u
         CROSS JOIN LATERAL (SELECT h.StatusKnjizenjaID FROM FakturiranjeZaglavlja h WHERE h.ID = u.ID
                               FOR SHARE OF h) h
          LEFT JOIN StatusiKnjizenja st ON st.ID = h.StatusKnjizenjaID;
        -- A closed document takes new lines only from the owner or on a path the user's right opened
        -- for that document (the marks of 1540; no setting a client could set itself). (The owner's
        -- question is asked only of a closed document.)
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
        IF l.roba THEN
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
        END IF;
        -- The cancelled documents' check of every new lines' header, each asked once.
        SELECT CASE WHEN u.kolicina AND welmo_putevi.StornoIzvora(u.ID) THEN 'storno' ELSE 'S' END INTO storno
          FROM (SELECT n.ZaglavljeID AS ID,
                       bool_or(ISNULL(n.UlaznaKolicina, 0) <> 0 OR ISNULL(n.IzlaznaKolicina, 0) <> 0) AS kolicina
                  FROM novi n WHERE n.ZaglavljeID IS NOT NULL GROUP BY n.ZaglavljeID) u
         WHERE (u.kolicina AND welmo_putevi.StornoIzvora(u.ID))
            OR (EXISTS (SELECT 1 FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s ON s.ID = h.StatusKnjizenjaID
                         WHERE h.ID = u.ID AND s.Oznaka = 'S')
                AND welmo_putevi.StorniranIzvor(u.ID)
                AND NOT welmo_putevi.PutOtvoren(NULL::text, u.ID))
         LIMIT 1;
    END IF;
    -- (The owner, who may write anything, is asked only when a line would be refused: apart, so
    -- that the common case is a plain test and not a statement.)
    IF storno IS NULL THEN
        RETURN NULL;
    END IF;
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NULL;
    END IF;
    IF storno = 'storno' THEN
        RAISE EXCEPTION 'Storno dokument se ne može brisati ni mijenjati dok je dokument koji stornira storniran.';
    END IF;
    RAISE EXCEPTION 'Dokument se ne može mijenjati jer je storniran.';
END $$;
