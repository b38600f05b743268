-- The group roles that hold the program's module rights in this database: welmo_m_<database>_
-- <module>_<d|i|b|p> (adding, changing, deleting a module's tables; the till's work with its access), welmo_v_<database> (the
-- general right "VazniMaticniIFiskalniPodaci") and welmo_o_<database>_<right> (another general
-- right that writes tables, "Postavke" or "MaticniPodaci"). The owner's rights routines make a role when it
-- is first needed (ime empty) and put a program user of this database in it or take him out;
-- the names of another database's roles are refused, so the owner of one company's database
-- gives no one a right in another's.
CREATE OR REPLACE FUNCTION welmo_uprava.ulogamodula(uloga text, ime text, ukljuceno boolean) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
DECLARE
    baza text := (SELECT d.oid::text FROM pg_catalog.pg_database d
                  WHERE d.datname OPERATOR(pg_catalog.=) pg_catalog.current_database());
    clan boolean;
BEGIN
    IF uloga IS NULL OR NOT (uloga OPERATOR(pg_catalog.~) ('^welmo_m_' || baza || '_[0-9a-f]{32}_[dibp]$')
                             OR uloga OPERATOR(pg_catalog.=) ('welmo_v_' || baza)
                             OR uloga OPERATOR(pg_catalog.~) ('^welmo_o_' || baza || '_[a-z_]{1,40}$')) THEN
        RAISE EXCEPTION 'Uloga % nije uloga prava ove baze.', uloga USING ERRCODE = '42501';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname OPERATOR(pg_catalog.=) uloga) THEN
        EXECUTE pg_catalog.format('CREATE ROLE %I NOLOGIN', uloga);
    END IF;
    IF ime IS NULL THEN
        RETURN;
    END IF;
    IF NOT welmo_uprava.jekorisnikprograma(ime) THEN
        RAISE EXCEPTION 'Login % nije korisnik programa.', ime USING ERRCODE = '42501';
    END IF;
    clan := EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m
                     WHERE m.roleid OPERATOR(pg_catalog.=) uloga::pg_catalog.regrole
                       AND m.member OPERATOR(pg_catalog.=) (SELECT r.oid FROM pg_catalog.pg_roles r
                                                            WHERE r.rolname OPERATOR(pg_catalog.=) ime));
    IF ukljuceno AND NOT clan THEN
        EXECUTE pg_catalog.format('GRANT %I TO %I', uloga, ime);
    ELSIF clan AND NOT coalesce(ukljuceno, false) THEN
        EXECUTE pg_catalog.format('REVOKE %I FROM %I', uloga, ime);
    END IF;
END
$f$;
