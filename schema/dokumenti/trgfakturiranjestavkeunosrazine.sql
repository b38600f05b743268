-- The stock levels of new sales and stock lines: the input quantity of an input kind and the output
-- quantity of an output kind added to the level of the header's entity, unit and year. The owner's
-- trigger (no program user writes FakturiranjeStanje): it moves only what the inserted lines and
-- their headers say, and it is called by no one, since a trigger function runs only as a trigger
-- and program users may not hang it on a table of their own. It fires after the holds' trigger
-- (trgFakturiranjeStavkeUnosStanje), which has refused a closed document's lines and share-locked
-- the headers. A line saved alone moves an existing level by a plain UPDATE (its upsert only for a
-- level not there yet), so that the levels' own insert check is not started for a level that only
-- changes; a level moves only for a line with goods and a quantity other than zero.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeUnosRazine() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    l record;
    zag record;
    kol_ulaz numeric;
    kol_izlaz numeric;
BEGIN
    -- (The one line is taken in a subquery of its own, so that its scan yields the four columns
    -- asked for and not every column of the lines.)
    SELECT x.ZaglavljeID, x.RobaID, x.UlaznaKolicina, x.IzlaznaKolicina, s.broj, s.roba
      INTO l
      FROM (SELECT n.ZaglavljeID, n.RobaID, n.UlaznaKolicina, n.IzlaznaKolicina FROM novi n LIMIT 1) x
     CROSS JOIN (SELECT count(*) AS broj,
                        coalesce(bool_or(n.RobaID IS NOT NULL AND n.ZaglavljeID IS NOT NULL
                                         AND (ISNULL(n.UlaznaKolicina, 0) <> 0 OR ISNULL(n.IzlaznaKolicina, 0) <> 0)),
                                 false) AS roba
                   FROM novi n) s;
    IF NOT coalesce(l.roba, false) THEN
        RETURN NULL;
    END IF;
    IF l.broj = 1 THEN
        -- The header and its kind each read in a subquery of its own, so that each scan yields the
        -- few columns asked for: a scan under a join would yield every column of its table (a
        -- header has some 150, a kind some 280), whose row type is built anew at every start.
        SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, h.god,
               ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni
          INTO zag
          FROM (SELECT z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, year(z.Datum) AS god,
                       z.DokumentFakturiranjaID
                  FROM FakturiranjeZaglavlja z
                 WHERE z.ID = l.ZaglavljeID
                OFFSET 0) h
          LEFT JOIN LATERAL (SELECT k.Ulazni, k.Izlazni
                               FROM FakturiranjeDokumenti k
                              WHERE k.ID = h.DokumentFakturiranjaID
                             OFFSET 0) d ON true;
        IF NOT FOUND OR zag.god IS NULL THEN
            RETURN NULL;
        END IF;
        kol_ulaz := CASE WHEN zag.ulazni = 1 THEN ISNULL(l.UlaznaKolicina, 0) ELSE 0 END;
        kol_izlaz := CASE WHEN zag.izlazni = 1 THEN ISNULL(l.IzlaznaKolicina, 0) ELSE 0 END;
        IF kol_ulaz = 0 AND kol_izlaz = 0 THEN
            RETURN NULL;
        END IF;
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
        RETURN NULL;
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
REVOKE ALL ON FUNCTION trgFakturiranjeStavkeUnosRazine() FROM PUBLIC;
