-- The writes of the tables ModuliTablice gives a module, granted to the module's group roles:
-- INSERT to "Dodavanje", UPDATE to "Izmjena", DELETE to "Brisanje" of each module the table is
-- listed for (all three to each of them where the row says SvaPisanja: the documents a user enters
-- and the program completes after the insert, the rows every user's own work keeps; and to its
-- "Pristup" where the row says PristupPise: the till's work, which its access right alone allows), all three to the role of "VazniMaticniIFiskalniPodaci" for a table listed as data
-- that only administration changes (VazniPodaci) and to the role of the general right OpcePravo
-- names (the settings with "Postavke", the shared registers with "MaticniPodaci"); a table listed with an empty module and without
-- VazniPodaci is the owner's own record, written by no program user; the columns of credentials and
-- those beside them (TajniStupci, StupciUzTajne) stay as UrediPravaKorisnika grants them. One
-- module, or every listed table when modul is empty. With zabrani, welmo_program itself loses
-- the writes of those tables (UrediPravaKorisnika, once the program's modules are in the database
-- and the set-up has made its roles' routine); the updates of
-- the columns of ModuliTabliceStupci, which every user's work keeps, go to the "Dodavanje",
-- "Izmjena" and "Pristup" roles of every module. The rights routines only add grants.
CREATE OR REPLACE FUNCTION UrediPravaModula(modul uuid, zabrani boolean) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    t record;
    u record;
    javni text;
    tajni boolean;
    otvoreni text;
BEGIN
    IF to_regprocedure('welmo_uprava.ulogamodula(text, text, boolean)') IS NULL THEN
        RETURN;
    END IF;
    zabrani := zabrani AND EXISTS (SELECT 1 FROM Moduli);
    FOR t IN SELECT c.oid, c.relname
               FROM pg_class c
              WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v')
                AND c.relname IN (SELECT lower(mt.Tablica::text) FROM ModuliTablice mt
                                    LEFT JOIN Moduli m ON m.Naziv = mt.Modul
                                   WHERE UrediPravaModula.modul IS NULL OR m.ID = UrediPravaModula.modul)
              ORDER BY c.relname LOOP
        SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum)
                   FILTER (WHERE s.Stupac IS NULL AND z.Stupac IS NULL),
               bool_or(s.Stupac IS NOT NULL OR z.Stupac IS NOT NULL)
          INTO javni, tajni
          FROM pg_attribute a
          LEFT JOIN TajniStupci s ON s.Tablica = t.relname AND s.Stupac = a.attname
          LEFT JOIN StupciUzTajne z ON z.Tablica = t.relname AND z.Stupac = a.attname
         WHERE a.attrelid = t.oid AND a.attnum > 0 AND NOT a.attisdropped;
        IF zabrani THEN
            EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM welmo_program', t.relname);
        END IF;
        SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) INTO otvoreni
          FROM pg_attribute a
          JOIN ModuliTabliceStupci o ON lower(o.Tablica::text) = t.relname AND lower(o.Stupac::text) = a.attname
         WHERE a.attrelid = t.oid AND a.attnum > 0 AND NOT a.attisdropped;
        IF otvoreni IS NOT NULL THEN
            FOR u IN SELECT UlogaPrava(m.ID, o.pravo) AS uloga
                       FROM Moduli m CROSS JOIN (VALUES ('dodavanje'), ('izmjena'), ('pristup')) o(pravo) LOOP
                PERFORM welmo_uprava.ulogamodula(u.uloga, NULL, NULL);
                EXECUTE format('GRANT UPDATE (%s) ON TABLE %I TO %I', otvoreni, t.relname, u.uloga);
            END LOOP;
        END IF;
        -- (OpcePravo and SvaPisanja read from the row as a whole: a database the scripts bring
        -- from before 5250 has neither column yet.)
        FOR u IN SELECT DISTINCT UlogaPrava(m.ID, o.pravo) AS uloga, n.naredba
                   FROM ModuliTablice mt
                   JOIN Moduli m ON m.Naziv = mt.Modul
                   CROSS JOIN (VALUES ('dodavanje', 'INSERT'), ('izmjena', 'UPDATE'), ('brisanje', 'DELETE'),
                                      ('pristup', NULL)) o(pravo, naredba)
                   CROSS JOIN (VALUES ('INSERT'), ('UPDATE'), ('DELETE')) n(naredba)
                  WHERE lower(mt.Tablica::text) = t.relname
                    AND CASE WHEN o.pravo = 'pristup' THEN (to_jsonb(mt) ->> 'pristuppise') = 'true'
                             ELSE n.naredba = o.naredba OR (to_jsonb(mt) ->> 'svapisanja') = 'true' END
                 UNION
                 SELECT UlogaPrava(NULL, NULL), o.naredba
                   FROM (VALUES ('INSERT'), ('UPDATE'), ('DELETE')) o(naredba)
                  WHERE EXISTS (SELECT 1 FROM ModuliTablice mt
                                 WHERE lower(mt.Tablica::text) = t.relname AND mt.VazniPodaci)
                 UNION
                 SELECT UlogaPrava(NULL, lower(to_jsonb(mt) ->> 'opcepravo')), o.naredba
                   FROM ModuliTablice mt
                   CROSS JOIN (VALUES ('INSERT'), ('UPDATE'), ('DELETE')) o(naredba)
                  WHERE lower(mt.Tablica::text) = t.relname AND (to_jsonb(mt) ->> 'opcepravo') IS NOT NULL LOOP
            PERFORM welmo_uprava.ulogamodula(u.uloga, NULL, NULL);
            -- A grant the role holds already is not written again: every GRANT rewrites the
            -- table's catalogue row, and a right given to one user walks all of its module's tables.
            IF NOT (tajni AND u.naredba <> 'DELETE')
               AND has_table_privilege(u.uloga, t.oid, u.naredba) THEN
                CONTINUE;
            END IF;
            IF tajni AND u.naredba <> 'DELETE' THEN
                EXECUTE format('GRANT %s (%s) ON TABLE %I TO %I', u.naredba, javni, t.relname, u.uloga);
            ELSE
                EXECUTE format('GRANT %s ON TABLE %I TO %I', u.naredba, t.relname, u.uloga);
            END IF;
        END LOOP;
    END LOOP;
END
$$;
