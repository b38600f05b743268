-- Runs the command once for every ordinary table of the public schema with "?" replaced
-- by the table's quoted name; returns the number of tables.
CREATE OR REPLACE FUNCTION foreach_table(command text) RETURNS integer
    LANGUAGE plpgsql AS $$
DECLARE
    t record;
    n integer := 0;
BEGIN
    FOR t IN SELECT c.relname FROM pg_class c JOIN pg_namespace s ON s.oid = c.relnamespace
             WHERE c.relkind IN ('r', 'p') AND s.nspname = 'public' ORDER BY c.relname LOOP
        EXECUTE replace(command, '?', format('public.%I', t.relname));
        n := n + 1;
    END LOOP;
    RETURN n;
END $$;
