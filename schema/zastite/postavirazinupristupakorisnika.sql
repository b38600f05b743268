-- Sets a user's access level to the office registry's information: a row of
-- UredskoPristupiInformacijama (NULL: none), with its level kept beside it, which the row policies
-- of the registry read. Only the owner and users with the right to maintain users may; nobody
-- raises his own level otherwise.
CREATE OR REPLACE FUNCTION PostaviRazinuPristupaKorisnika(korisnik integer, pristup uuid) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    razina integer;
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    IF pristup IS NOT NULL THEN
        SELECT I.Razina INTO razina FROM UredskoPristupiInformacijama I WHERE I.ID = pristup;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Nepoznata razina pristupa informacijama.' USING ERRCODE = '22023';
        END IF;
    END IF;
    UPDATE Prava
       SET UredskoPristupInformacijamaID = pristup,
           UredskoPristupRazina = razina
     WHERE UserID = korisnik;
END
$$;
