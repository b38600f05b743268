-- A header moved to another entity, unit, kind or year moves its lines' quantities with it. The
-- owner's trigger, as the lines' levels are (trgFakturiranjeStavkeInsUpdStanje): the header's own
-- holds decide whether it may move.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaStanje() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    s record;
    du smallint;
    di smallint;
BEGIN
    IF NEW.RadnaOrganizacijaID IS NOT DISTINCT FROM OLD.RadnaOrganizacijaID
       AND NEW.PoslovnaJedinicaID IS NOT DISTINCT FROM OLD.PoslovnaJedinicaID
       AND NEW.DokumentFakturiranjaID IS NOT DISTINCT FROM OLD.DokumentFakturiranjaID
       AND year(NEW.Datum) IS NOT DISTINCT FROM year(OLD.Datum) THEN
        RETURN NEW;
    END IF;
    FOR s IN SELECT RobaID, sum(ISNULL(UlaznaKolicina, 0)) AS ulaz, sum(ISNULL(IzlaznaKolicina, 0)) AS izlaz
               FROM FakturiranjeStavke WHERE ZaglavljeID = NEW.ID GROUP BY RobaID
    LOOP
        SELECT ISNULL(Ulazni, 0), ISNULL(Izlazni, 0) INTO du, di FROM FakturiranjeDokumenti
         WHERE ID = OLD.DokumentFakturiranjaID;
        PERFORM SkladisnoPomakniStanje(OLD.RadnaOrganizacijaID, OLD.PoslovnaJedinicaID, s.RobaID,
            year(OLD.Datum), -CASE WHEN du = 1 THEN s.ulaz ELSE 0 END, -CASE WHEN di = 1 THEN s.izlaz ELSE 0 END);
        SELECT ISNULL(Ulazni, 0), ISNULL(Izlazni, 0) INTO du, di FROM FakturiranjeDokumenti
         WHERE ID = NEW.DokumentFakturiranjaID;
        PERFORM SkladisnoPomakniStanje(NEW.RadnaOrganizacijaID, NEW.PoslovnaJedinicaID, s.RobaID,
            year(NEW.Datum), CASE WHEN du = 1 THEN s.ulaz ELSE 0 END, CASE WHEN di = 1 THEN s.izlaz ELSE 0 END);
    END LOOP;
    RETURN NEW;
END $$;
REVOKE ALL ON FUNCTION trgFakturiranjeZaglavljaStanje() FROM PUBLIC;
