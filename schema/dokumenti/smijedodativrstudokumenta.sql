-- Whether the session's login may have the owner's routines add a missing document kind for a
-- document he saves: he writes the kinds' table himself (the owner, the keeper of the important
-- data, any program user of a database whose modules hold no rights yet), or he holds a right of a
-- module's work ("Dodavanje", "Izmjena" or the till's "Pristup").
CREATE OR REPLACE FUNCTION SmijeDodatiVrstuDokumenta(tablica text) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT pg_catalog.has_table_privilege(session_user, pg_catalog.format('public.%I', tablica), 'INSERT')
        OR EXISTS (SELECT 1
                     FROM public.Moduli m
                    CROSS JOIN pg_catalog.unnest(ARRAY['Dodavanje', 'Izmjena', 'Pristup']) o(pravo)
                     JOIN pg_catalog.pg_roles r ON r.rolname = public.UlogaPrava(m.ID, o.pravo)
                    WHERE pg_catalog.pg_has_role(session_user, r.oid, 'MEMBER'))
$$;
REVOKE ALL ON FUNCTION SmijeDodatiVrstuDokumenta(text) FROM PUBLIC;
