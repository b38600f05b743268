-- Payroll code lists the business-entity register looks up (taxpayer kinds, calculation
-- kinds, ownership marks, payment identifiers, JOPPD submitters): created here with the
-- columns the register shows when no payroll script has created them yet.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['PlacaVrsteObveznika', 'PlacaVrsteObracuna', 'OznakeVlasnistva',
                             'PlacaIdentifikatoriIsplate', 'PlacaPodnositeljiIzvjesca'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS InsertTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS InsertUser citext,'
                       ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS UpdateUser citext', t);
    END LOOP;
END $$;

ALTER TABLE PlacaVrsteObveznika ADD COLUMN IF NOT EXISTS Sifra citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE PlacaVrsteObracuna ADD COLUMN IF NOT EXISTS Sifra citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE OznakeVlasnistva ADD COLUMN IF NOT EXISTS Sifra citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE PlacaIdentifikatoriIsplate ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE PlacaPodnositeljiIzvjesca ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Opis citext;
