-- Sets (or, with an empty text, removes) a user's identification. The program sends the
-- password's salted bcrypt digest, never the password; any other text is refused, so no
-- password lands in a statement or in the table. Only the owner and users with the right to
-- maintain users may.
CREATE OR REPLACE FUNCTION PostaviIdentifikacijuStatusaKorisnika(korisnik integer, lozinka text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    IF coalesce(lozinka, '') <> '' AND lozinka !~ '^\$2a\$[0-9]{2}\$[./A-Za-z0-9]{53}$' THEN
        RAISE EXCEPTION 'Identifikacija se sprema samo kao sažetak lozinke.' USING ERRCODE = '22023';
    END IF;
    UPDATE Prava
       SET IdentifikacijaKodPromjeneStatusaDokumenta = nullif(lozinka, '')
     WHERE UserID = korisnik;
END
$$;
