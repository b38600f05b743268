-- Stock levels follow the saved lines: every insert, change and deletion of a line, and every
-- change of a header's entity, unit, kind or date, moves the quantities of the rows it touches
-- (the input quantity of input kinds, the output quantity of output kinds, by the header's
-- year). One upsert per affected key, so parallel saves add up. Called by the owner's header
-- trigger (trgFakturiranjeZaglavljaStanje) only: no program user moves a level by hand.
CREATE OR REPLACE FUNCTION SkladisnoPomakniStanje(ro uuid, pj uuid, roba uuid, god integer,
                                                  ulaz numeric, izlaz numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF roba IS NULL OR god IS NULL OR (ISNULL(ulaz, 0) = 0 AND ISNULL(izlaz, 0) = 0) THEN
        RETURN;
    END IF;
    INSERT INTO FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz,
                                         Izlaz, Stanje, UpdateTime)
    VALUES (ro, pj, roba, god, ISNULL(ulaz, 0), ISNULL(izlaz, 0), ISNULL(ulaz, 0) - ISNULL(izlaz, 0),
            clock_timestamp())
    ON CONFLICT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) DO UPDATE
        SET Ulaz = ISNULL(s.Ulaz, 0) + EXCLUDED.Ulaz,
            Izlaz = ISNULL(s.Izlaz, 0) + EXCLUDED.Izlaz,
            Stanje = ISNULL(s.Stanje, 0) + EXCLUDED.Ulaz - EXCLUDED.Izlaz,
            UpdateTime = clock_timestamp();
END $$;
REVOKE ALL ON FUNCTION SkladisnoPomakniStanje(uuid, uuid, uuid, integer, numeric, numeric) FROM PUBLIC;
