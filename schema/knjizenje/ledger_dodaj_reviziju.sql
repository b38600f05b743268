CREATE OR REPLACE FUNCTION ledger_dodaj_reviziju(tablica text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE format('ALTER TABLE %s'
                   ' ADD COLUMN IF NOT EXISTS InsertTime timestamp,'
                   ' ADD COLUMN IF NOT EXISTS InsertUser citext,'
                   ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp,'
                   ' ADD COLUMN IF NOT EXISTS UpdateUser citext', tablica);
    EXECUTE format('DROP TRIGGER IF EXISTS %s ON %s', tablica || '_revizija', tablica);
    EXECUTE format('CREATE TRIGGER %s BEFORE INSERT OR UPDATE ON %s FOR EACH ROW EXECUTE FUNCTION ledger_revizija()',
                   tablica || '_revizija', tablica);
END $$;
