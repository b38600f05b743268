-- The items' reference (VeznaOznaka, citext) is looked up only by equality (the journal's
-- matching by reference), which a hash index answers as a B-tree does; a B-tree on citext
-- compares by lowercasing both sides, about twenty times for every item written, which made it
-- the dearest index of a posting. Each ledger's index becomes a hash index under its name, for
-- the same items (those with a reference). The output-VAT book's invoice number (citext), looked
-- up by equality only (a posting's check of an invoice already in the book, the e-invoices'
-- join), likewise.
DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        IF EXISTS (SELECT 1 FROM pg_indexes i
                    WHERE i.schemaname = 'public' AND i.indexname = lower(p || 'Stavke_VeznaOznaka')
                      AND i.indexdef LIKE '% USING btree %') THEN
            EXECUTE format('DROP INDEX public.%I', lower(p || 'Stavke_VeznaOznaka'));
        END IF;
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sStavke_VeznaOznaka ON %1$sStavke USING hash (VeznaOznaka)'
                       ' WHERE VeznaOznaka IS NOT NULL', p);
    END LOOP;
END $$;
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_indexes i
                WHERE i.schemaname = 'public' AND i.indexname = 'financijskoira_broj'
                  AND i.indexdef LIKE '% USING btree %') THEN
        DROP INDEX public.FinancijskoIRA_Broj;
    END IF;
END $$;
CREATE INDEX IF NOT EXISTS FinancijskoIRA_Broj ON FinancijskoIRA USING hash (BrojIzlaznogRacuna);
