-- The stock levels of new lines, once per statement rather than once per line: a document
-- saved with its lines in one statement reads each of its headers once (under the same share
-- lock), refuses the lines of a closed, posted, processed, invoiced or generated document as
-- 1507 does, and moves each level of a goods item once by the sum of its lines. Changes and
-- deletions of lines keep the row trigger of 1507.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeUnosStanje() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
BEGIN
    PERFORM 1
       FROM FakturiranjeZaglavlja h
      WHERE h.ID IN (SELECT n.ZaglavljeID FROM novi n)
        FOR SHARE OF h;
    SELECT st.Oznaka::text INTO oznaka
      FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja st ON st.ID = h.StatusKnjizenjaID
     WHERE h.ID IN (SELECT n.ZaglavljeID FROM novi n) AND st.Oznaka IN ('Z', 'K', 'O', 'F', 'A')
     LIMIT 1;
    -- A closed document takes new lines only from the owner or on a path the user's right opened
    -- for this transaction (1515's mark; no setting a client could set itself).
    IF oznaka IS NOT NULL
       AND NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER')
       AND NOT welmo_putevi.PutOtvoren() THEN
        RAISE EXCEPTION '%', CASE oznaka
            WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
            WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
            WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
            WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
            ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
    END IF;
    INSERT INTO FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz, Izlaz,
                                         Stanje, UpdateTime)
    SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, n.RobaID, year(h.Datum), sum(k.ulaz), sum(k.izlaz),
           sum(k.ulaz) - sum(k.izlaz), clock_timestamp()
      FROM novi n
      JOIN FakturiranjeZaglavlja h ON h.ID = n.ZaglavljeID
      LEFT JOIN FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID
     CROSS JOIN LATERAL (SELECT CASE WHEN ISNULL(d.Ulazni, 0) = 1 THEN ISNULL(n.UlaznaKolicina, 0) ELSE 0 END AS ulaz,
                                CASE WHEN ISNULL(d.Izlazni, 0) = 1 THEN ISNULL(n.IzlaznaKolicina, 0) ELSE 0 END AS izlaz) k
     WHERE n.RobaID IS NOT NULL AND year(h.Datum) IS NOT NULL
     GROUP BY h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, n.RobaID, year(h.Datum)
    HAVING bool_or(k.ulaz <> 0 OR k.izlaz <> 0)
    ON CONFLICT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) DO UPDATE
        SET Ulaz = ISNULL(s.Ulaz, 0) + EXCLUDED.Ulaz,
            Izlaz = ISNULL(s.Izlaz, 0) + EXCLUDED.Izlaz,
            Stanje = ISNULL(s.Stanje, 0) + EXCLUDED.Ulaz - EXCLUDED.Izlaz,
            UpdateTime = clock_timestamp();
    RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS trgFakturiranjeStavkeInsUpdStanje ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkeInsUpdStanje
    AFTER DELETE OR UPDATE OF RobaID, ZaglavljeID, UlaznaKolicina, IzlaznaKolicina
    ON FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeStavkeInsUpdStanje();

DROP TRIGGER IF EXISTS trgFakturiranjeStavkeUnosStanje ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkeUnosStanje
    AFTER INSERT ON FakturiranjeStavke REFERENCING NEW TABLE AS novi
    FOR EACH STATEMENT EXECUTE FUNCTION trgFakturiranjeStavkeUnosStanje();
