-- A line saved while another workstation moves its header: the line reads the header under a
-- share lock, so it waits for the move and books its quantity where the header ends up, and the
-- move waits for a line being saved and then carries it along.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeInsUpdStanje() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    z record;
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, year(h.Datum) AS god,
               ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni
          INTO z
          FROM FakturiranjeZaglavlja h LEFT JOIN FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID
         WHERE h.ID = OLD.ZaglavljeID
           FOR SHARE OF h;
        IF FOUND THEN
            PERFORM SkladisnoPomakniStanje(z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, OLD.RobaID, z.god,
                -CASE WHEN z.ulazni = 1 THEN ISNULL(OLD.UlaznaKolicina, 0) ELSE 0 END,
                -CASE WHEN z.izlazni = 1 THEN ISNULL(OLD.IzlaznaKolicina, 0) ELSE 0 END);
        END IF;
    END IF;
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, year(h.Datum) AS god,
               ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni
          INTO z
          FROM FakturiranjeZaglavlja h LEFT JOIN FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID
         WHERE h.ID = NEW.ZaglavljeID
           FOR SHARE OF h;
        IF FOUND THEN
            PERFORM SkladisnoPomakniStanje(z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, NEW.RobaID, z.god,
                CASE WHEN z.ulazni = 1 THEN ISNULL(NEW.UlaznaKolicina, 0) ELSE 0 END,
                CASE WHEN z.izlazni = 1 THEN ISNULL(NEW.IzlaznaKolicina, 0) ELSE 0 END);
        END IF;
        RETURN NEW;
    END IF;
    RETURN OLD;
END $$;
