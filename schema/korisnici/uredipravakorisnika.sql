-- Grants welmo_program the reading of every table ModuliTablice lists, of the views and the
-- sequences of the public schema (drawn, not set) (the writes of the listed tables go to the modules' group roles
-- alone, UrediPravaModula; a table no module owns is the owner's only), the credential
-- columns of TajniStupci to the owner and welmo_tajne only (0051, 0961), the rights tables and the
-- lists read only, no TRUNCATE for program users, and the rules of UrediZastiteBaze first (0970).
-- Names as the server keeps them (lower case); a table or column that does not exist yet is
-- skipped until it does. The owner runs it after every run of the scripts.
CREATE OR REPLACE FUNCTION UrediPravaKorisnika() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    t record;
    javni text;
    tajni text;
    uzTajnu text;
    vlasnik text := (SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = current_database());
    -- Before the first run has filled the program's modules (or before the scripts have brought
    -- the list of the modules' tables, 4850) there is no module to give the writes to: the tables
    -- stay open to program users until the first run grants anew (frmMainStartup).
    poModulima boolean := to_regclass('public.modulitablice') IS NOT NULL AND EXISTS (SELECT 1 FROM Moduli);
    radne text[] := '{}';
BEGIN
    IF to_regclass('welmo_radne.izgledi') IS NOT NULL THEN
        radne := ARRAY(SELECT OblikNaziva FROM welmo_radne.Izgledi);
    END IF;
    IF (SELECT count(*) FROM pg_roles WHERE rolname IN ('welmo_program', 'welmo_tajne')) <> 2 THEN
        RAISE EXCEPTION 'Uloge welmo_program i welmo_tajne ne postoje (postavlja ih welmo-schema kao superkorisnik).'
            USING ERRCODE = '42704';
    END IF;
    PERFORM UrediZastiteBaze();
    FOR t IN SELECT c.oid, c.relname, c.relkind FROM pg_class c
             WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v', 'm', 'f', 'S')
               AND NOT EXISTS (SELECT 1 FROM pg_depend d
                               WHERE d.classid = 'pg_class'::regclass AND d.objid = c.oid AND d.deptype = 'e')
             ORDER BY c.relname LOOP
        -- A sequence is drawn (nextval) and read, never set: setval would let a user move the
        -- numbers every other user's documents take.
        IF t.relkind = 'S' THEN
            EXECUTE format('REVOKE UPDATE ON SEQUENCE %I FROM welmo_program', t.relname);
            EXECUTE format('GRANT USAGE, SELECT ON SEQUENCE %I TO welmo_program', t.relname);
            CONTINUE;
        END IF;
        -- The work tables the program makes while it runs keep what their routine granted.
        IF t.relkind IN ('r', 'p') AND EXISTS (SELECT 1 FROM unnest(radne) o WHERE t.relname ~ o) THEN
            CONTINUE;
        END IF;
        -- Revoking a table's privileges revokes its column privileges too.
        EXECUTE format('REVOKE ALL ON TABLE %I FROM welmo_program, welmo_tajne', t.relname);
        -- The keys of the units' fiscal certificates are the owner's alone, read only by his
        -- signing function, also before the first run has filled the modules (6030).
        IF t.relname = 'fiskalnikljucevi' THEN
            CONTINUE;
        END IF;
        -- A table no module owns is the owner's alone; views are read only.
        IF poModulima AND t.relkind IN ('r', 'p', 'f') THEN
            IF NOT EXISTS (SELECT 1 FROM ModuliTablice mt WHERE lower(mt.Tablica::text) = t.relname) THEN
                CONTINUE;
            END IF;
        END IF;
        -- The lists, the record of applied scripts and definitions, the rights, the modules'
        -- tables, the records of the year-end transfers and of the produced VAT returns and the
        -- usage and e-mail logs (appended to by UpisiAktivnost, UpisiSlanjeMaila) are the
        -- owner's to change (the rights through their checked functions; the modules' names and
        -- keys are held by trgModuliNaziv, the status letters the guards read by their triggers).
        IF t.relname IN ('tajnistupci', 'stupciuztajne', 'stupciadministratora', 'shemaskripte',
                         'shemadefinicije', 'prava', 'pravamoduli', 'modulitablice', 'modulitablicestupci',
                         'financijskogodisnjiprijenosi', 'neprofitnogodisnjiprijenosi', 'pdvpredaniobrasci',
                         'pregledaktivnosti', 'evidencijaslanjamailova') THEN
            EXECUTE format('GRANT SELECT ON TABLE %I TO welmo_program', t.relname);
            CONTINUE;
        END IF;
        SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum)
                   FILTER (WHERE s.Stupac IS NULL AND u.Stupac IS NULL),
               string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) FILTER (WHERE s.Stupac IS NOT NULL),
               string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum)
                   FILTER (WHERE s.Stupac IS NULL AND u.Stupac IS NOT NULL)
          INTO javni, tajni, uzTajnu
          FROM pg_attribute a
          LEFT JOIN TajniStupci s ON s.Tablica = t.relname AND s.Stupac = a.attname
          LEFT JOIN StupciUzTajne u ON u.Tablica = t.relname AND u.Stupac = a.attname
         WHERE a.attrelid = t.oid AND a.attnum > 0 AND NOT a.attisdropped;
        IF poModulima THEN
            IF tajni IS NULL AND uzTajnu IS NULL THEN
                EXECUTE format('GRANT SELECT ON TABLE %I TO welmo_program', t.relname);
                CONTINUE;
            END IF;
            EXECUTE format('GRANT SELECT (%1$s) ON TABLE %2$I TO welmo_program', javni, t.relname);
        ELSIF tajni IS NULL AND uzTajnu IS NULL THEN
            EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON TABLE %I TO welmo_program', t.relname);
            CONTINUE;
        ELSE
            EXECUTE format('GRANT SELECT (%1$s), INSERT (%1$s), UPDATE (%1$s) ON TABLE %2$I TO welmo_program',
                           javni, t.relname);
            EXECUTE format('GRANT DELETE ON TABLE %I TO welmo_program', t.relname);
        END IF;
        IF tajni IS NOT NULL THEN
            EXECUTE format('GRANT SELECT (%1$s), INSERT (%1$s), UPDATE (%1$s) ON TABLE %2$I TO welmo_tajne',
                           tajni, t.relname);
        END IF;
        IF uzTajnu IS NOT NULL THEN
            EXECUTE format('GRANT SELECT (%1$s) ON TABLE %2$I TO welmo_program', uzTajnu, t.relname);
            EXECUTE format('GRANT INSERT (%1$s), UPDATE (%1$s) ON TABLE %2$I TO welmo_tajne', uzTajnu, t.relname);
        END IF;
    END LOOP;
    -- The module rights: the tables of ModuliTablice written only by the module's group roles,
    -- every user in the roles his rights give him.
    -- (A database the scripts have not brought so far yet has neither.)
    IF to_regprocedure('uredipravamodula(uuid, boolean)') IS NOT NULL THEN
        PERFORM UrediPravaModula(NULL, true);
        PERFORM UskladiUlogeKorisnika(p.UserID, NULL) FROM (SELECT DISTINCT UserID FROM Prava) p;
    END IF;
    -- A table the owner makes by hand between two runs of the scripts is the owner's alone until
    -- the next grants, as one no module owns stays after them: nothing of it is given by default
    -- (an earlier run of this routine gave the program users its reading and writing).
    EXECUTE format('ALTER DEFAULT PRIVILEGES FOR ROLE %I IN SCHEMA public '
                   'REVOKE ALL ON TABLES FROM welmo_program', vlasnik);
    EXECUTE format('ALTER DEFAULT PRIVILEGES FOR ROLE %I IN SCHEMA public '
                   'REVOKE UPDATE ON SEQUENCES FROM welmo_program', vlasnik);
    EXECUTE format('ALTER DEFAULT PRIVILEGES FOR ROLE %I IN SCHEMA public '
                   'GRANT USAGE, SELECT ON SEQUENCES TO welmo_program', vlasnik);
END
$$;
