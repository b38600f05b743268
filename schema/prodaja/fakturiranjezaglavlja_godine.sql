-- The year columns follow the dates they are read from.
CREATE OR REPLACE FUNCTION FakturiranjeZaglavlja_Godine() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.Datum IS NOT NULL THEN
        NEW.Godina := year(NEW.Datum);
    END IF;
    IF NEW.DatumIzdavanja IS NOT NULL THEN
        NEW.GodinaIzdavanja := year(NEW.DatumIzdavanja);
    END IF;
    RETURN NEW;
END $$;
