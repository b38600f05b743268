-- The ledger items that compensations set off. A compensation item names its open ledger item
-- by key; the journal deletes vouchers and items by its own statements, so a foreign key would
-- stop those deletes with the database's own text (and search both compensation tables for
-- every deleted item). Instead the items are found by an index, and a delete of ledger items of
-- which any stands on a compensation is refused with a message naming the compensation: the
-- item is taken off the compensation first. Every object is added or replaced
-- only when needed.

DO $$
DECLARE
    t text;
    c text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FinancijskoKompenzacijeStavkeIzlazi', 'FinancijskoKompenzacijeStavkeUlazi'] LOOP
        FOR c IN SELECT conname FROM pg_constraint
                  WHERE conrelid = t::regclass AND contype = 'f'
                    AND confrelid = 'financijskostavke'::regclass LOOP
            EXECUTE format('ALTER TABLE %s DROP CONSTRAINT %I', t, c);
        END LOOP;
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_Stavka ON %1$s (StavkaID)', t);
    END LOOP;
END $$;

\i knjizenje/financijskostavke_na_kompenzaciji.sql
DROP TRIGGER IF EXISTS FinancijskoStavke_na_kompenzaciji ON FinancijskoStavke;
CREATE TRIGGER FinancijskoStavke_na_kompenzaciji AFTER DELETE ON FinancijskoStavke
    REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION FinancijskoStavke_na_kompenzaciji();
