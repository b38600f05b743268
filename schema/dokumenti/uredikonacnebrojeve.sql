CREATE OR REPLACE FUNCTION UrediKonacneBrojeve() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    t record;
    stari text;
BEGIN
    FOR t IN SELECT c.oid, c.relname,
                    'konacni_' || left(md5(string_agg(a.attname::text, ',' ORDER BY a.attnum)), 12) AS ime,
                    string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) AS stupci
               FROM pg_class c
               JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
              WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p') AND NOT c.relispartition
                AND a.atttypid = 'numeric'::regtype
                AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_class'::regclass
                                   AND d.objid = c.oid AND d.deptype = 'e')
              GROUP BY c.oid, c.relname LOOP
        CONTINUE WHEN EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conrelid = t.oid AND k.conname = t.ime);
        SELECT string_agg(format('DROP CONSTRAINT %I, ', k.conname), '') INTO stari
          FROM pg_constraint k
         WHERE k.conrelid = t.oid AND k.contype = 'c'
           AND (k.conname ~ '^konacan_[0-9]+$' OR k.conname ~ '^konacni_[0-9a-f]+$');
        -- Rows stored before are checked too, in one pass; where an old row does not pass, the
        -- check holds for what is written from now on.
        BEGIN
            EXECUTE format('ALTER TABLE %I %sADD CONSTRAINT %I CHECK (NOT (ARRAY[%s] && ''{NaN,Infinity,-Infinity}''::numeric[]))',
                           t.relname, coalesce(stari, ''), t.ime, t.stupci);
        EXCEPTION WHEN check_violation THEN
            EXECUTE format('ALTER TABLE %I %sADD CONSTRAINT %I CHECK (NOT (ARRAY[%s] && ''{NaN,Infinity,-Infinity}''::numeric[])) NOT VALID',
                           t.relname, coalesce(stari, ''), t.ime, t.stupci);
        END;
    END LOOP;
END
$$;
