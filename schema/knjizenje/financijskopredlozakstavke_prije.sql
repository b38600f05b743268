-- A new line of a voucher template starts with both factors 0 when the writer leaves them
-- empty (the template screen's grid sends the empty ones as NULL).
CREATE OR REPLACE FUNCTION FinancijskoPredlozakStavke_prije() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.Dugovni := COALESCE(NEW.Dugovni, 0);
    NEW.Potrazni := COALESCE(NEW.Potrazni, 0);
    RETURN NEW;
END $$;
