-- The document tables that name a partner or an article without a foreign key check, as they
-- are written, that the record exists and hold it until the end of the writer's transaction:
-- a merge of duplicate records that moves every row to the record it keeps and deletes the
-- others never leaves a row written meanwhile on a deleted record.
\i administracija/provjeripostojanjezapisa.sql

DO $$
DECLARE
    r record;
BEGIN
    FOR r IN
        SELECT c.relname AS tablica, a.attname AS stupac, m.cilj, m.naziv
        FROM (VALUES ('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner'),
                     ('robaid', 'fakturiranjeroba', 'Artikl'),
                     ('proizvodid', 'fakturiranjeroba', 'Artikl'),
                     ('rnproizvodid', 'fakturiranjeroba', 'Artikl')) m(stupac, cilj, naziv)
        JOIN pg_attribute a ON a.attname = m.stupac AND a.attnum > 0 AND NOT a.attisdropped
             AND a.atttypid = 'uuid'::regtype
        JOIN pg_class c ON c.oid = a.attrelid AND c.relkind IN ('r', 'p') AND NOT c.relispartition
        JOIN pg_namespace n ON n.oid = c.relnamespace AND n.nspname = 'public'
        WHERE c.relname <> m.cilj
          AND NOT EXISTS (SELECT 1 FROM pg_constraint k
                          WHERE k.contype = 'f' AND k.conrelid = c.oid AND k.conkey = ARRAY[a.attnum]
                            AND k.confrelid = to_regclass('public.' || m.cilj))
        ORDER BY 1, 2
    LOOP
        EXECUTE format('CREATE TRIGGER %I AFTER INSERT ON public.%I FOR EACH ROW WHEN (NEW.%I IS NOT NULL) '
                       'EXECUTE FUNCTION ProvjeriPostojanjeZapisa(%L, %L, %L)',
                       'postoji_' || r.stupac || '_upis', r.tablica, r.stupac, r.stupac, r.cilj, r.naziv);
        EXECUTE format('CREATE TRIGGER %I AFTER UPDATE OF %I ON public.%I FOR EACH ROW '
                       'WHEN (NEW.%I IS NOT NULL AND NEW.%I IS DISTINCT FROM OLD.%I) '
                       'EXECUTE FUNCTION ProvjeriPostojanjeZapisa(%L, %L, %L)',
                       'postoji_' || r.stupac || '_izmjena', r.stupac, r.tablica, r.stupac, r.stupac,
                       r.stupac, r.stupac, r.cilj, r.naziv);
    END LOOP;
END
$$;
