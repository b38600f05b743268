-- The stock levels count a kind's lines by its Ulazni and Izlazni flags when the lines are
-- saved: while a kind has lines the flags stay as they are.
CREATE OR REPLACE FUNCTION trgFakturiranjeDokumentiSmjer() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF (ISNULL(NEW.Ulazni, 0) <> ISNULL(OLD.Ulazni, 0) OR ISNULL(NEW.Izlazni, 0) <> ISNULL(OLD.Izlazni, 0))
       AND EXISTS (SELECT 1 FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID
                    WHERE h.DokumentFakturiranjaID = OLD.ID) THEN
        RAISE EXCEPTION 'Ulazni i izlazni dokument ne mogu se mijenjati jer vrsta već ima stavke dokumenata.';
    END IF;
    RETURN NEW;
END $$;
