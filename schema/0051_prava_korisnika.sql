-- What program users may do. Every login that KreirajKorisnika makes is a member of the
-- group role welmo_program (the superuser set-up defines that function itself, so that its
-- body, which runs with the right to create roles, is never one the owner wrote), which may read and change the program's tables except the
-- stored credentials of outside services listed in TajniStupci (the e-mail account, the
-- fiscal certificate, the web services, e-invoice accounts, exported password verifiers).
-- Only the database owner and the members of welmo_tajne, the users whose work needs them
-- (fiscalizing, sending e-mail, the web services), may read or change those columns; the
-- owner adds users to welmo_tajne (GRANT welmo_tajne TO ...). Both roles belong to the
-- cluster and are made by the superuser set-up (schema::secureUserAdministration); the
-- owner runs UrediPravaKorisnika after every run of the scripts.

CREATE TABLE IF NOT EXISTS TajniStupci (
    Tablica text NOT NULL,
    Stupac text NOT NULL,
    PRIMARY KEY (Tablica, Stupac)
);
-- Names as the server keeps them (lower case). A table or column that does not exist yet
-- is simply skipped until it does.
INSERT INTO TajniStupci (Tablica, Stupac) VALUES
    ('postavkeopce', 'email_pass'),
    ('fakturiranjeposlovnejedinice', 'fiscertifikatpass'),
    ('postavkeapi', 'apilozinka'),
    ('postavkeapi', 'webapikey'),
    ('poslovnipartneri', 'eracunftp_pass'),
    ('radneorganizacije', 'parametarlozinka_eracun'),
    ('radneorganizacije', 'parametarwebapikey_eracun'),
    ('posizvozlogini', 'pwd')
ON CONFLICT DO NOTHING;

-- Grants welmo_program every table, view and sequence of the public schema, the listed
-- columns excepted, and welmo_tajne those columns. Runs again after every change of the
-- schema; revoking first makes it the whole truth each time.
CREATE OR REPLACE FUNCTION UrediPravaKorisnika() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    t record;
    javni text;
    tajni text;
    vlasnik text := (SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = current_database());
BEGIN
    IF (SELECT count(*) FROM pg_roles WHERE rolname IN ('welmo_program', 'welmo_tajne')) <> 2 THEN
        RAISE EXCEPTION 'Uloge welmo_program i welmo_tajne ne postoje (postavlja ih welmo-schema kao superkorisnik).'
            USING ERRCODE = '42704';
    END IF;
    FOR t IN SELECT c.oid, c.relname, c.relkind FROM pg_class c
             WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v', 'm', 'f', 'S')
               AND NOT EXISTS (SELECT 1 FROM pg_depend d
                               WHERE d.classid = 'pg_class'::regclass AND d.objid = c.oid AND d.deptype = 'e')
             ORDER BY c.relname LOOP
        IF t.relkind = 'S' THEN
            EXECUTE format('GRANT USAGE, SELECT, UPDATE ON SEQUENCE %I TO welmo_program', t.relname);
            CONTINUE;
        END IF;
        -- Revoking a table's privileges revokes its column privileges too.
        EXECUTE format('REVOKE ALL ON TABLE %I FROM welmo_program, welmo_tajne', t.relname);
        -- The list above and the record of applied scripts are the owner's to change.
        IF t.relname IN ('tajnistupci', 'shemaskripte') THEN
            EXECUTE format('GRANT SELECT ON TABLE %I TO welmo_program', t.relname);
            CONTINUE;
        END IF;
        SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) FILTER (WHERE s.Stupac IS NULL),
               string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) FILTER (WHERE s.Stupac IS NOT NULL)
          INTO javni, tajni
          FROM pg_attribute a
          LEFT JOIN TajniStupci s ON s.Tablica = t.relname AND s.Stupac = a.attname
         WHERE a.attrelid = t.oid AND a.attnum > 0 AND NOT a.attisdropped;
        IF tajni IS NULL THEN
            EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE, TRUNCATE ON TABLE %I TO welmo_program',
                           t.relname);
        ELSE
            EXECUTE format('GRANT SELECT (%1$s), INSERT (%1$s), UPDATE (%1$s) ON TABLE %2$I TO welmo_program',
                           javni, t.relname);
            EXECUTE format('GRANT DELETE ON TABLE %I TO welmo_program', t.relname);
            EXECUTE format('GRANT SELECT (%1$s), INSERT (%1$s), UPDATE (%1$s) ON TABLE %2$I TO welmo_tajne',
                           tajni, t.relname);
        END IF;
    END LOOP;
    -- Tables the owner makes later, while the program runs, are open to program users (none
    -- of them holds a credential).
    EXECUTE format('ALTER DEFAULT PRIVILEGES FOR ROLE %I IN SCHEMA public '
                   'GRANT SELECT, INSERT, UPDATE, DELETE, TRUNCATE ON TABLES TO welmo_program', vlasnik);
    EXECUTE format('ALTER DEFAULT PRIVILEGES FOR ROLE %I IN SCHEMA public '
                   'GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO welmo_program', vlasnik);
END
$$;
REVOKE ALL ON FUNCTION UrediPravaKorisnika() FROM PUBLIC;

-- The rows of a table with the columns that the current user may not read left empty:
-- SELECT * FROM RetciZaKorisnika(NULL::PostavkeOpce). For the places that read a whole row
-- of a table holding credentials; it runs with the caller's own rights.
CREATE OR REPLACE FUNCTION RetciZaKorisnika(tip anyelement) RETURNS SETOF anyelement
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    tablica oid := (SELECT typrelid FROM pg_type WHERE oid = pg_typeof(tip));
    stupci text;
BEGIN
    SELECT string_agg(CASE WHEN has_column_privilege(tablica, a.attnum, 'SELECT') THEN quote_ident(a.attname)
                           ELSE format('NULL::%s', format_type(a.atttypid, a.atttypmod)) END,
                      ', ' ORDER BY a.attnum)
      INTO stupci
      FROM pg_attribute a
     WHERE a.attrelid = tablica AND a.attnum > 0 AND NOT a.attisdropped;
    IF stupci IS NULL THEN
        RAISE EXCEPTION 'RetciZaKorisnika: % nije tablica.', pg_typeof(tip) USING ERRCODE = '22023';
    END IF;
    RETURN QUERY EXECUTE format('SELECT %s FROM %s', stupci, tablica::regclass);
END
$$;
