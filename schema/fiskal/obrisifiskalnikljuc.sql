-- Deletes the stored key of a business unit, when its certificate is cleared or can no longer be
-- read as the unit's settings window saves it, so that no key of an old certificate goes on
-- signing. Only who may set the certificate's password (as SpremiFiskalniKljuc). True when a key
-- was deleted.
CREATE OR REPLACE FUNCTION ObrisiFiskalniKljuc(jedinica uuid) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF NOT has_column_privilege(session_user, 'public.fakturiranjeposlovnejedinice', 'fiscertifikatpass',
                                'UPDATE') THEN
        RAISE EXCEPTION 'Nemate pravo na podatke certifikata za fiskalizaciju poslovne jedinice (dodjeljuje ga '
                        'administrator).'
            USING ERRCODE = '42501';
    END IF;
    DELETE FROM public.FiskalniKljucevi WHERE PoslovnaJedinicaID = jedinica;
    RETURN FOUND;
END
$$;
REVOKE EXECUTE ON FUNCTION ObrisiFiskalniKljuc(uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION ObrisiFiskalniKljuc(uuid) TO welmo_program;
