-- Re-enables the foreign keys that were switched off (their triggers disabled, as a data import
-- does with DISABLE TRIGGER ALL), table by table, after checking the rows: a table whose rows
-- violate one of its keys stays off. Only the keys' own (internal) triggers are switched, never
-- the table's own triggers. The answer lists the tables left off with the key that failed
-- (empty when every key is on). Switching system triggers needs a superuser.
CREATE OR REPLACE FUNCTION FunkcijeUkljuciRelacije() RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    t regclass;
    c record;
    uvjet text;
    veza text;
    los boolean;
    greske text := '';
BEGIN
    FOR t IN
        SELECT DISTINCT tg.tgrelid::regclass
        FROM pg_trigger tg
        JOIN pg_constraint k ON k.oid = tg.tgconstraint AND k.contype = 'f'
        WHERE tg.tgisinternal AND tg.tgenabled = 'D'
        ORDER BY 1
    LOOP
        los := false;
        -- The keys of the table and the keys that point at it (its own rows may have been
        -- deleted while the keys' triggers were off).
        FOR c IN SELECT k.conname, k.conrelid::regclass AS tab, k.confrelid::regclass AS ref, k.conkey, k.confkey
                 FROM pg_constraint k WHERE (k.conrelid = t OR k.confrelid = t) AND k.contype = 'f'
        LOOP
            -- MATCH SIMPLE: a row with a NULL in any key column passes.
            SELECT string_agg(format('s.%I IS NOT NULL', a.attname), ' AND '),
                   string_agg(format('r.%I = s.%I', b.attname, a.attname), ' AND ')
              INTO uvjet, veza
              FROM unnest(c.conkey, c.confkey) AS p(ka, kb)
              JOIN pg_attribute a ON a.attrelid = c.tab AND a.attnum = p.ka
              JOIN pg_attribute b ON b.attrelid = c.ref AND b.attnum = p.kb;
            EXECUTE format('SELECT EXISTS (SELECT 1 FROM %s s WHERE %s AND NOT EXISTS (SELECT 1 FROM %s r WHERE %s))',
                           c.tab, uvjet, c.ref, veza) INTO los;
            IF los THEN
                greske := greske || t::text || ': ' || c.conname || E'\n';
                EXIT;
            END IF;
        END LOOP;
        IF NOT los THEN
            FOR c IN SELECT tg.tgname FROM pg_trigger tg JOIN pg_constraint k ON k.oid = tg.tgconstraint
                     WHERE tg.tgrelid = t AND tg.tgisinternal AND tg.tgenabled = 'D' AND k.contype = 'f'
            LOOP
                EXECUTE format('ALTER TABLE %s ENABLE TRIGGER %I', t, c.tgname);
            END LOOP;
        END IF;
    END LOOP;
    RETURN greske;
END
$$;
