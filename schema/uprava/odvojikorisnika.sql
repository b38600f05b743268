-- A login that stays on the server for another database's sake leaves this one's users.
CREATE OR REPLACE FUNCTION welmo_uprava.odvojikorisnika(ime text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    IF NOT welmo_uprava.jekorisnikprograma(ime) THEN
        RAISE EXCEPTION 'Login % nije korisnik programa.', ime USING ERRCODE = '42501';
    END IF;
    EXECUTE format('REVOKE %I FROM %I', 'welmo_baza_' || (SELECT d.oid FROM pg_database d
                                                          WHERE d.datname = current_database()), ime);
END
$f$;
