-- Sets (or, with an empty text, removes) a user's identification. Only the owner and users with
-- the right to maintain users may.
CREATE OR REPLACE FUNCTION PostaviIdentifikacijuStatusaKorisnika(korisnik integer, lozinka text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    IF length(coalesce(lozinka, '')) > 15 THEN
        RAISE EXCEPTION 'Lozinka za dodatnu identifikaciju može imati najviše 15 znakova.' USING ERRCODE = '22001';
    END IF;
    UPDATE Prava
       SET IdentifikacijaKodPromjeneStatusaDokumenta = CASE WHEN coalesce(lozinka, '') = '' THEN NULL
                                                            ELSE crypt(lozinka, gen_salt('bf')) END
     WHERE UserID = korisnik;
END
$$;
