-- A login of this database's that the users screen took out of it comes back when it is
-- added again.
CREATE OR REPLACE FUNCTION welmo_uprava.prikljucikorisnika(ime text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    IF NOT welmo_uprava.jekorisnikprograma(ime) THEN
        RAISE EXCEPTION 'Login % nije korisnik programa.', ime USING ERRCODE = '42501';
    END IF;
    EXECUTE format('GRANT %I TO %I', 'welmo_baza_' || (SELECT d.oid FROM pg_database d
                                                        WHERE d.datname = current_database()), ime);
END
$f$;
