CREATE OR REPLACE FUNCTION welmo_uprava.obrisikorisnika(ime text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    IF NOT welmo_uprava.jekorisnikprograma(ime) THEN
        RAISE EXCEPTION 'Login % nije korisnik programa.', ime USING ERRCODE = '42501';
    END IF;
    EXECUTE format('DROP ROLE %I', ime);
END
$f$;
