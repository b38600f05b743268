-- A foreign key made once, by name (NOT VALID: rows of older installations are not checked).
CREATE OR REPLACE FUNCTION ledger_dodaj_vezu(tablica text, ime text, definicija text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = lower(ime)) THEN
        EXECUTE format('ALTER TABLE %s ADD CONSTRAINT %s %s NOT VALID', tablica, lower(ime), definicija);
    END IF;
END $$;
