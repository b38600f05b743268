-- The name of the group role that holds a module right of this database (modul, and pravo one of
-- "Dodavanje", "Izmjena", "Brisanje", or "Pristup" for the tables its work writes, PristupPise); with no module the role of the general right pravo (a
-- column of Prava that ModuliTablice names as OpcePravo), or with neither the role of the general
-- right "VazniMaticniIFiskalniPodaci". The roles are made by welmo_uprava.ulogamodula.
CREATE OR REPLACE FUNCTION UlogaPrava(modul uuid, pravo text) RETURNS text
LANGUAGE sql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT CASE WHEN modul IS NULL AND pravo IS NULL THEN 'welmo_v_' || d.oid::text
                WHEN modul IS NULL THEN 'welmo_o_' || d.oid::text || '_' || lower(pravo)
                ELSE 'welmo_m_' || d.oid::text || '_' || replace(modul::text, '-', '') || '_'
                     || CASE lower(pravo) WHEN 'dodavanje' THEN 'd' WHEN 'izmjena' THEN 'i' WHEN 'brisanje' THEN 'b'
                                          WHEN 'pristup' THEN 'p' END
           END
      FROM pg_database d WHERE d.datname = current_database()
$$;
