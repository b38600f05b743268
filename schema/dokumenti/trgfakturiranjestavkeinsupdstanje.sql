-- The stock level of a changed or deleted line: its old quantities taken off the level of its old
-- header's entity, unit and year, its new ones added. The owner's trigger (no program user writes
-- FakturiranjeStanje): it moves only what the line and its header say, and no one calls it, since
-- a trigger function runs only as a trigger and program users may not hang it on a table of their
-- own. The holds on closed documents stay in the user's own triggers (new lines:
-- trgFakturiranjeStavkeUnosStanje, whose companion trgFakturiranjeStavkeUnosRazine moves their
-- levels).
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeInsUpdStanje() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    z record;
    ulaz numeric;
    izlaz numeric;
BEGIN
    IF TG_OP = 'UPDATE' AND NEW.RobaID IS NOT DISTINCT FROM OLD.RobaID
       AND NEW.ZaglavljeID IS NOT DISTINCT FROM OLD.ZaglavljeID
       AND NEW.UlaznaKolicina IS NOT DISTINCT FROM OLD.UlaznaKolicina
       AND NEW.IzlaznaKolicina IS NOT DISTINCT FROM OLD.IzlaznaKolicina THEN
        RETURN NEW;
    END IF;
    -- A line that keeps its header and goods item (a corrected quantity) moves the level once, by
    -- the difference, its header read once: the same level as the old quantities taken off and
    -- the new ones added, written wherever one of them counts.
    IF TG_OP = 'UPDATE' AND NEW.RobaID = OLD.RobaID AND NEW.ZaglavljeID = OLD.ZaglavljeID THEN
        SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, year(h.Datum) AS god,
               ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni
          INTO z
          FROM FakturiranjeZaglavlja h LEFT JOIN FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID
         WHERE h.ID = NEW.ZaglavljeID
           FOR SHARE OF h;
        IF NOT FOUND OR z.god IS NULL
           OR NOT ((z.ulazni = 1 AND (ISNULL(OLD.UlaznaKolicina, 0) <> 0 OR ISNULL(NEW.UlaznaKolicina, 0) <> 0))
                   OR (z.izlazni = 1
                       AND (ISNULL(OLD.IzlaznaKolicina, 0) <> 0 OR ISNULL(NEW.IzlaznaKolicina, 0) <> 0))) THEN
            RETURN NEW;
        END IF;
        ulaz := CASE WHEN z.ulazni = 1 THEN ISNULL(NEW.UlaznaKolicina, 0) - ISNULL(OLD.UlaznaKolicina, 0) ELSE 0 END;
        izlaz := CASE WHEN z.izlazni = 1 THEN ISNULL(NEW.IzlaznaKolicina, 0) - ISNULL(OLD.IzlaznaKolicina, 0)
                      ELSE 0 END;
        INSERT INTO FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz,
                                             Izlaz, Stanje, UpdateTime)
        VALUES (z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, NEW.RobaID, z.god, ulaz, izlaz, ulaz - izlaz,
                clock_timestamp())
        ON CONFLICT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) DO UPDATE
            SET Ulaz = ISNULL(s.Ulaz, 0) + EXCLUDED.Ulaz,
                Izlaz = ISNULL(s.Izlaz, 0) + EXCLUDED.Izlaz,
                Stanje = ISNULL(s.Stanje, 0) + EXCLUDED.Ulaz - EXCLUDED.Izlaz,
                UpdateTime = clock_timestamp();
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
    IF NEW.RobaID IS NOT NULL AND (ISNULL(NEW.UlaznaKolicina, 0) <> 0 OR ISNULL(NEW.IzlaznaKolicina, 0) <> 0) THEN
        SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, year(h.Datum) AS god,
               ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni
          INTO z
          FROM FakturiranjeZaglavlja h LEFT JOIN FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID
         WHERE h.ID = NEW.ZaglavljeID
           FOR SHARE OF h;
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
REVOKE ALL ON FUNCTION trgFakturiranjeStavkeInsUpdStanje() FROM PUBLIC;
