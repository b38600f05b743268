-- The writes of the tables ModuliTablice gives a module, granted to the module's group roles:
-- INSERT to "Dodavanje", UPDATE to "Izmjena", DELETE to "Brisanje" of each module the table is
-- listed for (all three to each of them where the row says SvaPisanja: the documents a user enters
-- and the program completes after the insert, the rows every user's own work keeps; and to its
-- "Pristup" where the row says PristupPise: the till's work, which its access right alone allows),
-- all three to the role of "VazniMaticniIFiskalniPodaci" for a table listed as data that only
-- administration changes (VazniPodaci) and to the role of the general right OpcePravo names (the
-- settings with "Postavke", the shared registers with "MaticniPodaci"); a table listed with an
-- empty module and without VazniPodaci is the owner's own record, written by no program user; the
-- columns of credentials and those beside them (TajniStupci, StupciUzTajne) stay as
-- UrediPravaKorisnika grants them. One module, or every listed table when modul is empty. With
-- zabrani, welmo_program itself loses the writes of those tables (UrediPravaKorisnika, once the
-- program's modules are in the database and the set-up has made its roles' routine); the updates of
-- the columns of ModuliTabliceStupci, which every user's work keeps, go to the "Dodavanje",
-- "Izmjena" and "Pristup" roles of every module, and those of ModuliTabliceStupciModula to the
-- "Izmjena" role of the module it names. The rights routines only add grants.
CREATE OR REPLACE FUNCTION UrediPravaModula(modul uuid, zabrani boolean) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    r record;
    -- The plan, an array to each of its columns (quicker to make and to read again than a JSON
    -- list of its rows).
    plan_oid oid[];
    plan_tablica name[];
    plan_uloga text[];
    plan_naredba text[];
    plan_stupci text[];
    plan_brojevi text[];
BEGIN
    IF to_regprocedure('welmo_uprava.ulogamodula(text, text, boolean)') IS NULL THEN
        RETURN;
    END IF;
    zabrani := zabrani AND EXISTS (SELECT 1 FROM Moduli);
    -- The whole set of grants is worked out in one statement and only what a role lacks is
    -- granted: every GRANT rewrites its table's catalogue row, and a right given to one user
    -- arranges all of its module's tables. (OpcePravo, SvaPisanja and PristupPise are read from
    -- the row as a whole: a database the scripts bring from before 5250 has none of them yet.)
    SELECT array_agg(x.oid), array_agg(x.relname), array_agg(x.uloga), array_agg(x.naredba), array_agg(x.stupci),
           array_agg(x.brojevi::text)
      INTO plan_oid, plan_tablica, plan_uloga, plan_naredba, plan_stupci, plan_brojevi FROM (
    WITH redovi AS (
        SELECT lower(mt.Tablica::text) AS tablica, m.ID AS modul, mt.VazniPodaci AS vazni,
               (to_jsonb(mt) ->> 'svapisanja') = 'true' AS svapisanja,
               (to_jsonb(mt) ->> 'pristuppise') = 'true' AS pristuppise,
               lower(to_jsonb(mt) ->> 'opcepravo') AS opcepravo
          FROM ModuliTablice mt
          LEFT JOIN Moduli m ON m.Naziv = mt.Modul
         -- For one module only the rows of its tables are read (every module's row of them).
         WHERE UrediPravaModula.modul IS NULL
            OR lower(mt.Tablica::text) IN (SELECT lower(o.Tablica::text) FROM ModuliTablice o
                                             JOIN Moduli om ON om.Naziv = o.Modul
                                            WHERE om.ID = UrediPravaModula.modul)),
    tablice AS (
        SELECT c.oid, c.relname
          FROM pg_class c
         WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v')
           AND c.relname IN (SELECT d.tablica FROM redovi d
                              WHERE UrediPravaModula.modul IS NULL OR d.modul = UrediPravaModula.modul)),
    -- The credentials and the columns beside them (TajniStupci, StupciUzTajne) stay as
    -- UrediPravaKorisnika grants them: the writes of such a table go column by column.
    javni AS (
        SELECT t.oid,
               string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum)
                   FILTER (WHERE s.Stupac IS NULL AND z.Stupac IS NULL) AS stupci,
               array_agg(a.attnum ORDER BY a.attnum) FILTER (WHERE s.Stupac IS NULL AND z.Stupac IS NULL) AS brojevi
          FROM tablice t
          JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum > 0 AND NOT a.attisdropped
          LEFT JOIN TajniStupci s ON s.Tablica = t.relname AND s.Stupac = a.attname
          LEFT JOIN StupciUzTajne z ON z.Tablica = t.relname AND z.Stupac = a.attname
         GROUP BY t.oid
        HAVING bool_or(s.Stupac IS NOT NULL OR z.Stupac IS NOT NULL)),
    tri(naredba) AS (VALUES ('INSERT'), ('UPDATE'), ('DELETE')),
    uloge AS (
        SELECT m.ID AS modul, o.pravo, UlogaPrava(m.ID, o.pravo) AS uloga
          FROM Moduli m
          CROSS JOIN (VALUES ('dodavanje'), ('izmjena'), ('brisanje'), ('pristup')) o(pravo)),
    grantovi AS (
        SELECT t.oid, t.relname, u.uloga, n.naredba
          FROM tablice t
          JOIN redovi d ON d.tablica = t.relname
          CROSS JOIN (VALUES ('dodavanje', 'INSERT'), ('izmjena', 'UPDATE'), ('brisanje', 'DELETE'),
                             ('pristup', NULL)) o(pravo, naredba)
          JOIN uloge u ON u.modul = d.modul AND u.pravo = o.pravo
          CROSS JOIN tri n
         WHERE CASE WHEN o.pravo = 'pristup' THEN d.pristuppise
                    ELSE n.naredba = o.naredba OR d.svapisanja END
        UNION
        SELECT t.oid, t.relname, v.uloga, n.naredba
          FROM tablice t CROSS JOIN tri n CROSS JOIN (SELECT UlogaPrava(NULL, NULL) AS uloga) v
         WHERE EXISTS (SELECT 1 FROM redovi d WHERE d.tablica = t.relname AND d.vazni)
        UNION
        SELECT t.oid, t.relname, UlogaPrava(NULL, d.opcepravo), n.naredba
          FROM tablice t
          JOIN redovi d ON d.tablica = t.relname AND d.opcepravo IS NOT NULL
          CROSS JOIN tri n),
    -- The updates of the columns of ModuliTabliceStupci, which every user's work keeps, go to
    -- the "Dodavanje", "Izmjena" and "Pristup" roles of every module.
    otvoreni AS (
        SELECT t.oid, t.relname, u.uloga,
               string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) AS stupci,
               array_agg(a.attnum ORDER BY a.attnum) AS brojevi
          FROM tablice t
          JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum > 0 AND NOT a.attisdropped
          JOIN ModuliTabliceStupci s ON lower(s.Tablica::text) = t.relname AND lower(s.Stupac::text) = a.attname
          JOIN uloge u ON u.pravo <> 'brisanje'
         GROUP BY t.oid, t.relname, u.uloga)
    SELECT g.oid, g.relname, g.uloga, g.naredba, CASE WHEN g.naredba <> 'DELETE' THEN j.stupci END AS stupci,
           CASE WHEN g.naredba <> 'DELETE' THEN j.brojevi END AS brojevi, false AS otvoreni
      FROM grantovi g
      LEFT JOIN javni j ON j.oid = g.oid
    UNION ALL
    SELECT o.oid, o.relname, o.uloga, 'UPDATE', o.stupci, o.brojevi, true
      FROM otvoreni o
    UNION ALL
    SELECT t.oid, t.relname, NULL, NULL, NULL, NULL, false
      FROM tablice t) x;
    -- Every role named is made first (a role a later right will use, too).
    FOR r IN SELECT DISTINCT p.uloga
               FROM unnest(plan_oid, plan_tablica, plan_uloga, plan_naredba, plan_stupci, plan_brojevi)
                      AS p(oid, relname, uloga, naredba, stupci, brojevi)
              WHERE p.uloga IS NOT NULL LOOP
        PERFORM welmo_uprava.ulogamodula(r.uloga, NULL, NULL);
    END LOOP;
    IF zabrani THEN
        -- Revoking a table's writes revokes its columns' too.
        FOR r IN SELECT p.relname
                   FROM unnest(plan_oid, plan_tablica, plan_uloga, plan_naredba, plan_stupci, plan_brojevi)
                      AS p(oid, relname, uloga, naredba, stupci, brojevi)
                  WHERE p.uloga IS NULL
                    AND (has_any_column_privilege('welmo_program', p.oid, 'INSERT, UPDATE')
                         OR has_table_privilege('welmo_program', p.oid, 'DELETE'))
                  ORDER BY 1 LOOP
            EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM welmo_program', r.relname);
        END LOOP;
    END IF;
    -- What a role holds already is not written again; one GRANT a table and a kind of write,
    -- to every role that lacks it.
    FOR r IN SELECT p.relname, p.naredba, p.stupci, string_agg(DISTINCT quote_ident(p.uloga), ', ') AS uloge
               FROM unnest(plan_oid, plan_tablica, plan_uloga, plan_naredba, plan_stupci, plan_brojevi)
                      AS p(oid, relname, uloga, naredba, stupci, brojevi)
              WHERE p.naredba IS NOT NULL AND CASE WHEN p.stupci IS NULL
                         THEN NOT has_table_privilege(p.uloga, p.oid, p.naredba)
                         ELSE EXISTS (SELECT 1 FROM unnest(p.brojevi::smallint[]) b
                                       WHERE NOT has_column_privilege(p.uloga, p.oid, b, p.naredba)) END
              GROUP BY p.relname, p.naredba, p.stupci
              ORDER BY p.relname, p.naredba LOOP
        IF r.stupci IS NULL THEN
            EXECUTE format('GRANT %s ON TABLE %I TO %s', r.naredba, r.relname, r.uloge);
        ELSE
            EXECUTE format('GRANT %s (%s) ON TABLE %I TO %s', r.naredba, r.stupci, r.relname, r.uloge);
        END IF;
    END LOOP;
    -- The columns of another module's table that ModuliTabliceStupciModula gives a module: their
    -- updates go to its "Izmjena" role (a database the scripts bring from before 6350 has no list).
    IF to_regclass('public.modulitablicestupcimodula') IS NOT NULL THEN
        FOR r IN SELECT c.relname, UlogaPrava(m.ID, 'izmjena') AS uloga,
                        string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) AS stupci
                   FROM ModuliTabliceStupciModula s
                   JOIN Moduli m ON m.Naziv = s.Modul
                   JOIN pg_class c ON c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p')
                                  AND c.relname = lower(s.Tablica::text)
                   JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
                                      AND a.attname = lower(s.Stupac::text)
                  WHERE UrediPravaModula.modul IS NULL OR m.ID = UrediPravaModula.modul
                  GROUP BY c.relname, m.ID
                 HAVING bool_or(CASE WHEN to_regrole(UlogaPrava(m.ID, 'izmjena')) IS NULL THEN true
                                     ELSE NOT has_column_privilege(UlogaPrava(m.ID, 'izmjena'), c.oid, a.attnum,
                                                                   'UPDATE') END)
                  ORDER BY 1, 2 LOOP
            PERFORM welmo_uprava.ulogamodula(r.uloga, NULL, NULL);
            EXECUTE format('GRANT UPDATE (%s) ON TABLE %I TO %I', r.stupci, r.relname, r.uloga);
        END LOOP;
    END IF;
END
$$;
