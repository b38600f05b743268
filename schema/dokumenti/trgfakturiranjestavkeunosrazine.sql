-- The owner's checks and stock levels of new sales and stock lines, in one statement trigger (no
-- program user writes FakturiranjeStanje, and the holds below read what the user may not): it is
-- called by no one, since a trigger function runs only as a trigger and program users may not hang
-- it on a table of their own. It fires first of the checks after the statement (the user's own
-- holds, trgFakturiranjeStavkeUnosStanje, follow it), and in this order:
-- - the hold on a cashier and on a user without a module's right (as DrziNoveDokumenteBlagajnika
--   holds the headers and the attributes): a user who may not write the documents writes no line,
--   a cashier writes lines only of a closed document (whose own hold lets only the paths that may
--   name it write them) or of one the till books (`DokumentBlagajne`);
-- - the goods named by the lines exist (as ProvjeriPostojanjeZapisaUnos checks the other tables):
--   each held FOR KEY SHARE, in key order, until the writer's transaction ends;
-- - the input quantity of an input kind and the output quantity of an output kind added to the
--   level of the header's entity, unit and year, each header read under the share lock the user's
--   holds take after it. A line saved alone moves an existing level by a plain UPDATE (its upsert
--   only for a level not there yet), so that the levels' own insert check is not started for a
--   level that only changes; a level moves only for a line with goods and a quantity other than zero.
-- - the verdict of the user's own holds (a closed document, the cancelled documents' check), read
--   here in the statements that read the lines and their headers, and handed to the user's trigger
--   that follows (trgFakturiranjeStavkeUnosStanje) in the transaction's setting
--   `welmo.odbijene_stavke` ('' when no line is refused): only that trigger, in the user's rights,
--   may tell whether the writer stands for the owner, who may write anything.
-- One trigger instead of three: each statement trigger of a line saved alone cost about as much
-- to start as its work.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeUnosRazine() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    drzanje text := welmo_putevi.DrzanjeDokumenata();
    l record;
    kol_ulaz numeric;
    kol_izlaz numeric;
    robe uuid[];
    drzano integer;
    odbijanje text;
BEGIN
    -- A line saved alone is read with all the owner needs of it in one statement: its goods held
    -- and counted, its header under the share lock with its status and kind, and whether it is a
    -- line with a quantity into a cancelled source's storno document. (The one line is taken in a
    -- subquery of its own, so that its scan yields the four columns asked for and not every column
    -- of the lines; the header and its kind each read in a subquery of its own, so that each scan
    -- yields the few columns asked for: a scan under a join would yield every column of its table
    -- (a header has some 150, a kind some 280), whose row type is built anew at every start.)
    SELECT x.ZaglavljeID, x.RobaID, x.UlaznaKolicina, x.IzlaznaKolicina, s.broj, s.roba, g.drzano,
           h.ID AS zaglavlje, h.oznaka, h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, h.god,
           ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni,
           (ISNULL(x.UlaznaKolicina, 0) <> 0 OR ISNULL(x.IzlaznaKolicina, 0) <> 0)
               AND EXISTS (SELECT 1 FROM welmo_putevi.StorniraniDokumenti sd WHERE sd.Storno = h.ID) AS storno
      INTO l
      FROM (SELECT n.ZaglavljeID, n.RobaID, n.UlaznaKolicina, n.IzlaznaKolicina FROM novi n LIMIT 1) x
     CROSS JOIN (SELECT count(*) AS broj,
                        coalesce(bool_or(n.RobaID IS NOT NULL AND n.ZaglavljeID IS NOT NULL
                                         AND (ISNULL(n.UlaznaKolicina, 0) <> 0 OR ISNULL(n.IzlaznaKolicina, 0) <> 0)),
                                 false) AS roba
                   FROM novi n) s
      LEFT JOIN LATERAL (SELECT count(*) AS drzano
                           FROM (SELECT 1 FROM FakturiranjeRoba r WHERE r.ID = x.RobaID FOR KEY SHARE) y) g
             ON s.broj = 1 AND x.RobaID IS NOT NULL
      LEFT JOIN LATERAL (SELECT z.ID, st.Oznaka::text AS oznaka, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID,
                                year(z.Datum) AS god, z.DokumentFakturiranjaID
                           FROM FakturiranjeZaglavlja z
                           LEFT JOIN StatusiKnjizenja st ON st.ID = z.StatusKnjizenjaID
                          WHERE z.ID = x.ZaglavljeID
                            FOR SHARE OF z) h
             ON s.broj = 1
      LEFT JOIN LATERAL (SELECT k.Ulazni, k.Izlazni
                           FROM FakturiranjeDokumenti k
                          WHERE k.ID = h.DokumentFakturiranjaID
                         OFFSET 0) d ON s.roba;
    IF NOT FOUND THEN
        PERFORM set_config('welmo.odbijene_stavke', '', true);
        RETURN NULL;
    END IF;

    IF drzanje = 'bez prava' THEN
        RAISE EXCEPTION 'Dokumente prodaje i skladišta piše samo korisnik s pravom njihova modula.'
            USING ERRCODE = '42501';
    END IF;
    -- (A writer's answer is empty: the cashier's question is asked apart, never of him.)
    IF drzanje = 'blagajnik' THEN
        IF EXISTS (SELECT 1 FROM (SELECT DISTINCT n.ZaglavljeID AS kljuc FROM novi n) k
                     LEFT JOIN FakturiranjeZaglavlja z ON z.ID = k.kljuc
                     LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
                    WHERE NOT coalesce(s.Oznaka IN ('Z', 'K', 'O', 'F', 'A'), false)
                      AND NOT coalesce(welmo_putevi.DokumentBlagajne(z.RadnaOrganizacijaID,
                                                                     z.DokumentFakturiranjaID, k.kljuc), false)) THEN
            RAISE EXCEPTION 'Blagajna mijenja samo dokumente koje sama knjiži (vrste iz postavki blagajne). '
                            'Ostale dokumente prodaje i skladišta mijenja korisnik s pravom njihova modula.'
                USING ERRCODE = '42501';
        END IF;
    END IF;

    IF l.broj = 1 THEN
        IF l.drzano = 0 THEN
            RAISE EXCEPTION USING MESSAGE = format('%s više ne postoji: obrisan je ili spojen s drugim (%s.%s).',
                                                   'Artikl', TG_TABLE_NAME, 'robaid');
        END IF;
        -- The user's holds on a line saved alone: a closed document (but on a path the user's right
        -- opened for it), a line with a quantity into a cancelled source's storno document, a line
        -- into a cancelled source that is "S" (an open document's status is empty: the comparison
        -- is made false there, so that the recorded sources are not asked for it).
        odbijanje := CASE
                         WHEN l.zaglavlje IS NULL THEN ''
                         WHEN coalesce(l.oznaka IN ('Z', 'K', 'O', 'F', 'A'), false)
                              AND NOT welmo_putevi.PutOtvoren(NULL::text, l.ZaglavljeID) THEN l.oznaka
                         WHEN l.storno THEN 'storno'
                         WHEN l.oznaka IS NOT DISTINCT FROM 'S' AND welmo_putevi.StorniranIzvor(l.ZaglavljeID)
                              AND NOT welmo_putevi.PutOtvoren(NULL::text, l.ZaglavljeID) THEN 'S'
                         ELSE ''
                     END;
        PERFORM set_config('welmo.odbijene_stavke', odbijanje, true);
        IF NOT l.roba OR l.god IS NULL THEN
            RETURN NULL;
        END IF;
        kol_ulaz := CASE WHEN l.ulazni = 1 THEN ISNULL(l.UlaznaKolicina, 0) ELSE 0 END;
        kol_izlaz := CASE WHEN l.izlazni = 1 THEN ISNULL(l.IzlaznaKolicina, 0) ELSE 0 END;
        IF kol_ulaz = 0 AND kol_izlaz = 0 THEN
            RETURN NULL;
        END IF;
        UPDATE FakturiranjeStanje s
           SET Ulaz = ISNULL(s.Ulaz, 0) + kol_ulaz,
               Izlaz = ISNULL(s.Izlaz, 0) + kol_izlaz,
               Stanje = ISNULL(s.Stanje, 0) + kol_ulaz - kol_izlaz,
               UpdateTime = clock_timestamp()
         WHERE s.Godina = l.god AND s.RadnaOrganizacijaID = l.RadnaOrganizacijaID
           AND s.PoslovnaJedinicaID = l.PoslovnaJedinicaID AND s.RobaID = l.RobaID;
        IF NOT FOUND THEN
            INSERT INTO FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz,
                                                 Izlaz, Stanje, UpdateTime)
            VALUES (l.RadnaOrganizacijaID, l.PoslovnaJedinicaID, l.RobaID, l.god, kol_ulaz, kol_izlaz,
                    kol_ulaz - kol_izlaz, clock_timestamp())
            ON CONFLICT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) DO UPDATE
                SET Ulaz = ISNULL(s.Ulaz, 0) + EXCLUDED.Ulaz,
                    Izlaz = ISNULL(s.Izlaz, 0) + EXCLUDED.Izlaz,
                    Stanje = ISNULL(s.Stanje, 0) + EXCLUDED.Ulaz - EXCLUDED.Izlaz,
                    UpdateTime = clock_timestamp();
        END IF;
        RETURN NULL;
    END IF;

    robe := ARRAY(SELECT DISTINCT n.RobaID FROM novi n WHERE n.RobaID IS NOT NULL);
    IF cardinality(robe) > 0 THEN
        SELECT count(*) INTO drzano
          FROM (SELECT 1 FROM FakturiranjeRoba r WHERE r.ID = ANY (robe) ORDER BY r.ID FOR KEY SHARE) x;
        IF drzano < cardinality(robe) THEN
            RAISE EXCEPTION USING MESSAGE = format('%s više ne postoji: obrisan je ili spojen s drugim (%s.%s).',
                                                   'Artikl', TG_TABLE_NAME, 'robaid');
        END IF;
    END IF;
    -- The user's holds on many lines, each header locked and its status read once, by its key: a
    -- closed document (but on a path the user's right opened for it), then the cancelled
    -- documents' check of every header, each asked once.
    SELECT min(st.Oznaka::text) FILTER (WHERE CASE WHEN st.Oznaka IN ('Z', 'K', 'O', 'F', 'A')
                                                   THEN NOT welmo_putevi.PutOtvoren(NULL::text, u.ID)
                                                   ELSE false END) INTO odbijanje
      FROM (SELECT DISTINCT n.ZaglavljeID AS ID FROM novi n WHERE n.ZaglavljeID IS NOT NULL) u
     CROSS JOIN LATERAL (SELECT h.StatusKnjizenjaID FROM FakturiranjeZaglavlja h WHERE h.ID = u.ID
                           FOR SHARE OF h) h
      LEFT JOIN StatusiKnjizenja st ON st.ID = h.StatusKnjizenjaID;
    IF odbijanje IS NULL THEN
        SELECT CASE WHEN u.kolicina AND welmo_putevi.StornoIzvora(u.ID) THEN 'storno' ELSE 'S' END
          INTO odbijanje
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
    PERFORM set_config('welmo.odbijene_stavke', coalesce(odbijanje, ''), true);
    IF NOT l.roba THEN
        RETURN NULL;
    END IF;
    INSERT INTO FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz, Izlaz,
                                         Stanje, UpdateTime)
    SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, n.RobaID, h.god, sum(k.ulaz), sum(k.izlaz),
           sum(k.ulaz) - sum(k.izlaz), clock_timestamp()
      FROM (SELECT DISTINCT n.ZaglavljeID AS ID FROM novi n WHERE n.ZaglavljeID IS NOT NULL) u
     CROSS JOIN LATERAL (SELECT x.RadnaOrganizacijaID, x.PoslovnaJedinicaID, x.god,
                                ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni
                           FROM (SELECT z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, year(z.Datum) AS god,
                                        z.DokumentFakturiranjaID
                                   FROM FakturiranjeZaglavlja z
                                  WHERE z.ID = u.ID
                                    FOR SHARE OF z) x
                           LEFT JOIN FakturiranjeDokumenti d ON d.ID = x.DokumentFakturiranjaID) h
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
REVOKE ALL ON FUNCTION trgFakturiranjeStavkeUnosRazine() FROM PUBLIC;
