-- The check that a partner or an article named without a foreign key exists (5020) runs once per
-- inserting statement over all its new rows instead of once per row: a period's posting writes
-- the partner of every voucher and customer item, and each row's check cost more than the row.
-- Changes keep their check per row (a change of the named record is rare and one row at a time).
\i administracija/provjeripostojanjezapisaunos.sql

DO $$
DECLARE
    r record;
BEGIN
    FOR r IN
        SELECT c.relname AS tablica, t.tgname AS okidac, t.tgargs
        FROM pg_trigger t
        JOIN pg_class c ON c.oid = t.tgrelid
        JOIN pg_namespace n ON n.oid = c.relnamespace AND n.nspname = 'public'
        WHERE NOT t.tgisinternal AND t.tgname LIKE 'postoji\_%\_upis'
          AND t.tgfoid = 'public.provjeripostojanjezapisa'::regproc
        ORDER BY 1, 2
    LOOP
        EXECUTE format('DROP TRIGGER %I ON public.%I', r.okidac, r.tablica);
        EXECUTE format('CREATE TRIGGER %I AFTER INSERT ON public.%I REFERENCING NEW TABLE AS nova '
                       'FOR EACH STATEMENT EXECUTE FUNCTION ProvjeriPostojanjeZapisaUnos(%L, %L, %L)',
                       r.okidac, r.tablica,
                       split_part(encode(r.tgargs, 'escape'), '\000', 1),
                       split_part(encode(r.tgargs, 'escape'), '\000', 2),
                       split_part(encode(r.tgargs, 'escape'), '\000', 3));
    END LOOP;
END
$$;
