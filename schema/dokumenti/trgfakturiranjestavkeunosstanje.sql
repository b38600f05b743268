-- The holds on new sales and stock lines, in the inserting user's own rights: a closed document
-- takes no new lines (but from the owner or on a path the user's right opened for that document),
-- and the cancelled documents' check. The stock levels of the new lines are moved by the owner's
-- trigger before this one (trgFakturiranjeStavkeUnosRazine), since no program user writes the
-- levels himself. Both read the headers by their keys under the share lock (the owner's trigger
-- only those whose lines move a level; this one every header, whatever its lines), so a refusal
-- here undoes the levels moved with the statement. The cancelled documents' check asks whether
-- the user stands for the table's owner (who may write anything) only when it has found a line to
-- refuse, not before every insert: one statement less for every user's save, the same outcome for
-- the owner.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeUnosStanje() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
    l record;
    storno text;
BEGIN
    -- A line saved alone (as the entry form saves each line): its header read once by its key
    -- under the share lock, in the statement that reads the line; the same rule as below for many
    -- lines, with plans that cost less to start for the one line.
    -- (The one line is taken in a subquery of its own, so that its scan yields the four columns
    -- asked for and not every column of the lines.)
    SELECT x.ZaglavljeID, x.RobaID, x.UlaznaKolicina, x.IzlaznaKolicina, s.broj, h.ID AS zaglavlje,
           h.oznaka
      INTO l
      FROM (SELECT n.ZaglavljeID, n.RobaID, n.UlaznaKolicina, n.IzlaznaKolicina FROM novi n LIMIT 1) x
     CROSS JOIN (SELECT count(*) AS broj FROM novi n) s
      LEFT JOIN LATERAL (SELECT z.ID, st.Oznaka::text AS oznaka
                           FROM FakturiranjeZaglavlja z
                           LEFT JOIN StatusiKnjizenja st ON st.ID = z.StatusKnjizenjaID
                          WHERE z.ID = x.ZaglavljeID
                            FOR SHARE OF z) h
             ON s.broj = 1;
    IF l.broj = 1 THEN
        IF l.zaglavlje IS NULL THEN
            RETURN NULL;
        END IF;
        IF l.oznaka IN ('Z', 'K', 'O', 'F', 'A') THEN
            IF NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER')
               AND NOT welmo_putevi.PutOtvoren(NULL::text, l.ZaglavljeID) THEN
                RAISE EXCEPTION '%', CASE l.oznaka
                    WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
                    WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
                    WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
                    WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
                    ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
            END IF;
        END IF;
        -- No line with a quantity into a cancelled source's storno document, no line into a
        -- cancelled source that is "S".
        IF (ISNULL(l.UlaznaKolicina, 0) <> 0 OR ISNULL(l.IzlaznaKolicina, 0) <> 0)
           AND welmo_putevi.StornoIzvora(l.ZaglavljeID) THEN
            storno := 'storno';
        -- (An open document's status is empty: the comparison is made false there, so that the
        -- recorded sources are not asked for it, as an empty status would leave them to be.)
        ELSIF l.oznaka IS NOT DISTINCT FROM 'S' AND welmo_putevi.StorniranIzvor(l.ZaglavljeID)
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
