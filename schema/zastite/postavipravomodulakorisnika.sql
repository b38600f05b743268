-- A module right (one of the five operations); a module added after the user was made gets
-- its row now. The module's group roles follow (UskladiUlogeKorisnika).
CREATE OR REPLACE FUNCTION PostaviPravoModulaKorisnika(korisnik integer, modul text, operacija text,
                                                       ukljuceno boolean) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    modul_id uuid := (SELECT m.ID FROM Moduli m WHERE m.Naziv = modul::citext);
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    IF lower(operacija) NOT IN ('pristup', 'dodavanje', 'izmjena', 'brisanje', 'pregled') THEN
        RAISE EXCEPTION 'Nepoznata operacija modula: %.', operacija USING ERRCODE = '22023';
    END IF;
    IF modul_id IS NULL THEN
        RAISE EXCEPTION 'Modul % ne postoji.', modul USING ERRCODE = 'P0001';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM PravaModuli WHERE UserID = korisnik AND ModulID = modul_id) THEN
        INSERT INTO PravaModuli (ID, UserID, ModulID, Pristup, Dodavanje, Izmjena, Brisanje, Pregled)
        VALUES (gen_random_uuid(), korisnik, modul_id, 0, 0, 0, 0, 0);
    END IF;
    EXECUTE format('UPDATE PravaModuli SET %I = $1 WHERE UserID = $2 AND ModulID = $3', lower(operacija))
      USING CASE WHEN ukljuceno THEN 1 ELSE 0 END, korisnik, modul_id;
    -- The database holds the write rights by the module's group roles (UrediPravaModula); the
    -- access right writes the tables its work keeps (ModuliTablice.PristupPise).
    -- A right taken away only takes the user out of the role: the role's grants stay.
    IF lower(operacija) IN ('dodavanje', 'izmjena', 'brisanje', 'pristup') THEN
        IF ukljuceno THEN
            PERFORM UrediPravaModula(modul_id, false);
        END IF;
        PERFORM UskladiUlogeKorisnika(korisnik, modul_id);
    END IF;
END
$$;
