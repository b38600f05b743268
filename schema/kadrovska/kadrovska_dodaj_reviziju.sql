CREATE OR REPLACE FUNCTION kadrovska_dodaj_reviziju(tablica text, sasPosluziteljem boolean) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE format('ALTER TABLE %s ALTER COLUMN ID SET DEFAULT gen_random_uuid(),'
                   ' ADD COLUMN IF NOT EXISTS InsertTime timestamp,'
                   ' ADD COLUMN IF NOT EXISTS InsertUser citext,'
                   ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp,'
                   ' ADD COLUMN IF NOT EXISTS UpdateUser citext', tablica);
    IF sasPosluziteljem THEN
        EXECUTE format('ALTER TABLE %s ADD COLUMN IF NOT EXISTS InsertServer citext,'
                       ' ADD COLUMN IF NOT EXISTS UpdateServer citext', tablica);
    END IF;
    EXECUTE format('DROP TRIGGER IF EXISTS %s ON %s', tablica || '_revizija', tablica);
    EXECUTE format('CREATE TRIGGER %s BEFORE INSERT OR UPDATE ON %s FOR EACH ROW '
                   'EXECUTE FUNCTION kadrovska_revizija()', tablica || '_revizija', tablica);
END $$;
