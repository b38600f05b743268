-- The craftsman's VAT rate of the receipts and expenses entered without an invoice belongs to the
-- craftsman, not to the user who types it: one row per business entity, written by the craftsmen's
-- settings window and read by the book of receipts and expenses, so that every bookkeeper of the
-- same craftsman works with the same rate.
CREATE TABLE IF NOT EXISTS ObrtniciPostavkeSubjekta (
    RadnaOrganizacijaID uuid PRIMARY KEY REFERENCES RadneOrganizacije (ID) ON DELETE CASCADE,
    PoreznaStopa numeric(19, 4) CHECK (PoreznaStopa > 0 AND PoreznaStopa < 100)
);

INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('ObrtniciPostavkeSubjekta', 'Knjigovodstvo obrtnika', true)
ON CONFLICT DO NOTHING;

-- The rate kept so far in the users' general rows is taken over where it is unambiguous: when the
-- users who set one all set the same, it becomes the rate of every entity keeping craftsmen's
-- books; rates that differ are left for the craftsman's bookkeeper to type (the entry tells him
-- where).
INSERT INTO ObrtniciPostavkeSubjekta (RadnaOrganizacijaID, PoreznaStopa)
SELECT DISTINCT z.RadnaOrganizacijaID, s.Stopa
  FROM ObrtniciZaglavlja z
 CROSS JOIN (SELECT min(p.PoreznaStopa) AS Stopa FROM Postavke p
              WHERE p.PoreznaStopa > 0 AND p.PoreznaStopa < 100
             HAVING count(DISTINCT p.PoreznaStopa) = 1) s
 WHERE z.RadnaOrganizacijaID IS NOT NULL
   AND EXISTS (SELECT 1 FROM RadneOrganizacije r WHERE r.ID = z.RadnaOrganizacijaID)
ON CONFLICT (RadnaOrganizacijaID) DO NOTHING;
