-- Sets (or, with an empty password, removes) a clerk's facsimile password. Only the owner
-- and users with the right to maintain users may.
CREATE OR REPLACE FUNCTION PostaviLozinkuFaksimila(djelatnik uuid, lozinka text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF NOT pg_has_role(session_user, (SELECT datdba FROM pg_database WHERE datname = current_database()), 'MEMBER')
       AND NOT EXISTS (SELECT 1 FROM Prava P JOIN sysusers U ON U.uid = P.UserID
                        WHERE U.login = session_user AND P.Korisnici = 1) THEN
        RAISE EXCEPTION 'Niste ovlašteni za ažuriranje korisnika.' USING ERRCODE = '42501';
    END IF;
    IF length(coalesce(lozinka, '')) > 10 THEN
        RAISE EXCEPTION 'Lozinka faksimila može imati najviše 10 znakova.' USING ERRCODE = '22001';
    END IF;
    UPDATE FakturiranjeDjelatnici
       SET Faksimil_LozinkaZaUkljucenje = CASE WHEN coalesce(lozinka, '') = '' THEN NULL
                                               ELSE crypt(lozinka, gen_salt('bf')) END
     WHERE ID = djelatnik;
END
$$;
