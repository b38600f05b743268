-- A piece with a serial number is in the house at most once: an item of an input kind may not
-- carry a goods item's serial number while the pieces of that number received (input items)
-- outnumber those issued (output items), each row counting the pieces it covers. A piece sold
-- and returned may come in again; the same number twice on one receipt is refused. Serial numbers compare without regard to case and
-- surrounding blanks; the lock on the goods item and number keeps two workstations from taking
-- the same piece in at once.
CREATE OR REPLACE FUNCTION ProvjeriSerijskiBrojRobe() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_roba uuid;
    v_ulazni boolean;
    v_broj text := upper(btrim(NEW.SerijskiBroj::text));
    v_u_kuci bigint;
BEGIN
    IF v_broj IS NULL OR v_broj = '' THEN
        RETURN NEW;
    END IF;
    SELECT s.RobaID, ISNULL(d.Ulazni, 0) = 1 INTO v_roba, v_ulazni
        FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID
        JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID
        WHERE s.ID = NEW.StavkaID;
    IF v_roba IS NULL OR NOT v_ulazni THEN
        RETURN NEW;
    END IF;
    PERFORM pg_advisory_xact_lock(hashtext('FakturiranjeStavkeSerijskiBrojevi:' || v_roba::text || ':' || v_broj));
    SELECT ISNULL(sum(ISNULL(b.Kolicina, 1) * CASE WHEN ISNULL(d.Ulazni, 0) = 1 THEN 1
                                                  WHEN ISNULL(d.Izlazni, 0) = 1 THEN -1 ELSE 0 END), 0)
        INTO v_u_kuci
        FROM FakturiranjeStavkeSerijskiBrojevi b
        JOIN FakturiranjeStavke s ON s.ID = b.StavkaID
        JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID
        JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID
        WHERE s.RobaID = v_roba AND upper(btrim(b.SerijskiBroj::text)) = v_broj AND b.ID <> NEW.ID;
    IF v_u_kuci > 0 THEN
        RAISE EXCEPTION 'Serijski broj % već je upisan za ovu robu.', btrim(NEW.SerijskiBroj::text)
            USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END $$;
