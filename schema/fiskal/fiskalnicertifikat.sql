-- The public certificate (DER) of the key stored for a business unit, which a request signed in
-- the database carries; NULL when the unit has none. Every program user may read it: it is what
-- the unit hands the fiscal service with each request.
CREATE OR REPLACE FUNCTION FiskalniCertifikat(jedinica uuid) RETURNS bytea
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT k.Certifikat FROM public.FiskalniKljucevi k WHERE k.PoslovnaJedinicaID = jedinica
$$;
REVOKE EXECUTE ON FUNCTION FiskalniCertifikat(uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION FiskalniCertifikat(uuid) TO welmo_program;
