-- Whether the database holds a key for the business unit: what the conditions of issuing list for
-- the administrator when a unit's certificate is set but its key is not stored. Nothing of the
-- key is read.
CREATE OR REPLACE FUNCTION FiskalniKljucPohranjen(jedinica uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM public.FiskalniKljucevi k WHERE k.PoslovnaJedinicaID = jedinica)
$$;
REVOKE EXECUTE ON FUNCTION FiskalniKljucPohranjen(uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION FiskalniKljucPohranjen(uuid) TO welmo_program;
