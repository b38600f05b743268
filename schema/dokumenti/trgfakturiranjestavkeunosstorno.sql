-- New lines: none into a cancelled source that is "S", none with a quantity into its storno
-- document. A statement of its own beside the stock levels' (1590), each new lines' header asked
-- once.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeUnosStorno() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
BEGIN
    SELECT CASE WHEN u.kolicina AND welmo_putevi.StornoIzvora(u.ID) THEN 'storno' ELSE 'S' END INTO oznaka
      FROM (SELECT n.ZaglavljeID AS ID,
                   bool_or(ISNULL(n.UlaznaKolicina, 0) <> 0 OR ISNULL(n.IzlaznaKolicina, 0) <> 0) AS kolicina
              FROM novi n WHERE n.ZaglavljeID IS NOT NULL GROUP BY n.ZaglavljeID) u
     WHERE (u.kolicina AND welmo_putevi.StornoIzvora(u.ID))
        OR (EXISTS (SELECT 1 FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s ON s.ID = h.StatusKnjizenjaID
                     WHERE h.ID = u.ID AND s.Oznaka = 'S')
            AND welmo_putevi.StorniranIzvor(u.ID)
            AND NOT welmo_putevi.PutOtvoren(NULL::text, u.ID))
     LIMIT 1;
    IF oznaka IS NULL THEN
        RETURN NULL;
    END IF;
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NULL;
    END IF;
    IF oznaka = 'storno' THEN
        RAISE EXCEPTION 'Storno dokument se ne može brisati ni mijenjati dok je dokument koji stornira storniran.';
    ELSIF oznaka = 'S' THEN
        RAISE EXCEPTION 'Dokument se ne može mijenjati jer je storniran.';
    END IF;
    RETURN NULL;
END $$;
