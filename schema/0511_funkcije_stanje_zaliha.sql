-- Stock of goods per entity, unit, goods and year: quantities in and out and the moment of the
-- row's last change. One row per key (NULL keys count as equal), so the set-based rebuild can
-- never leave two rows of one key behind.
ALTER TABLE FakturiranjeStanje
    ADD COLUMN IF NOT EXISTS Ulaz numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Izlaz numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp DEFAULT clock_timestamp();
CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeStanje_Kljuc
    ON FakturiranjeStanje (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) NULLS NOT DISTINCT;
