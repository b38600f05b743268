-- The bill of materials in force of a product on a day, the one rule of the costing, the charge
-- document and the issue notes of raw material: the bill with the latest OdDatuma not after the
-- day, two of the same day told apart by the lower ID. With a unit the bills of that unit are
-- taken; with drugeJedinice a product without one there takes its bill in force in any unit;
-- without a unit any unit's bill counts. The base quantity comes back as the components' divisor:
-- none or 0 counts as 1, so a bill never loses its components.
-- Written as one plain statement, so that a query calling it for each of its rows has it inlined.
CREATE OR REPLACE FUNCTION ProizvodnjaSastavnicaNaDan(proizvod uuid, dan date, pj uuid, drugeJedinice boolean)
RETURNS TABLE (ID uuid, Baza numeric)
LANGUAGE sql STABLE AS $$
    SELECT h.ID, CASE WHEN COALESCE(h.BaznaKolicina, 0) = 0 THEN 1 ELSE h.BaznaKolicina END
    FROM ProizvodnjaSastavniceZaglavlja h
    WHERE h.ProizvodID = proizvod AND h.OdDatuma < dan + 1
      AND (pj IS NULL OR drugeJedinice OR h.PoslovnaJedinicaID = pj)
    ORDER BY (pj IS NOT NULL AND h.PoslovnaJedinicaID IS NOT DISTINCT FROM pj) DESC, h.OdDatuma DESC, h.ID
    LIMIT 1
$$;
