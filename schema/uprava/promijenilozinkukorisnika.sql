CREATE OR REPLACE FUNCTION welmo_uprava.promijenilozinkukorisnika(ime text, lozinka text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    IF lozinka IS NULL OR length(lozinka) = 0 THEN
        RAISE EXCEPTION 'Neispravno korisničko ime ili lozinka.' USING ERRCODE = '22023';
    END IF;
    IF NOT welmo_uprava.jekorisnikprograma(ime) THEN
        RAISE EXCEPTION 'Login % nije korisnik programa.', ime USING ERRCODE = '42501';
    END IF;
    EXECUTE format('ALTER ROLE %I PASSWORD %L', ime, lozinka);
END
$f$;
