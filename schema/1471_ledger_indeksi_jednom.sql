-- Indexes of the three ledgers that another index repeats cost every posted item and voucher
-- and serve no query the other does not: the items' index by voucher (ZaglavljeID), the start
-- of their (voucher, item number) index, and the vouchers' index by entity and date, made twice
-- under two names. Each is kept once, under the name the later scripts give it, so that their
-- CREATE INDEX IF NOT EXISTS finds it and makes no second copy: the items' (voucher, item
-- number) index is named <ledger>Stavke_Zaglavlje, the vouchers' (entity, date) index
-- <ledger>Zaglavlja_RODatum.
DO $$
DECLARE
    p text;
    par text[];
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        FOREACH par SLICE 1 IN ARRAY ARRAY[
            ARRAY[lower(p || 'Stavke_RedniBroj'), lower(p || 'Stavke_Zaglavlje'), '(zaglavljeid, rednibroj)',
                  '(zaglavljeid)'],
            ARRAY[lower(p || 'Zaglavlja_Datum'), lower(p || 'Zaglavlja_RODatum'), '(radnaorganizacijaid, datum)',
                  '(radnaorganizacijaid, datum)']] LOOP
            -- par: the index kept, the name it takes, its columns, the columns of a copy it covers.
            CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_indexes i
                                       WHERE i.schemaname = 'public' AND i.indexname = par[1]
                                         AND i.indexdef LIKE '% USING btree ' || par[3]);
            IF EXISTS (SELECT 1 FROM pg_indexes i
                        WHERE i.schemaname = 'public' AND i.indexname = par[2]
                          AND (i.indexdef LIKE '% USING btree ' || par[3] OR i.indexdef LIKE '% USING btree ' || par[4])) THEN
                EXECUTE format('DROP INDEX public.%I', par[2]);
            END IF;
            IF NOT EXISTS (SELECT 1 FROM pg_class c WHERE c.relnamespace = 'public'::regnamespace AND c.relname = par[2]) THEN
                EXECUTE format('ALTER INDEX public.%I RENAME TO %I', par[1], par[2]);
            END IF;
        END LOOP;
    END LOOP;
END $$;
