-- A general right is a switch: the identification and the access level to the office registry's
-- information (set by PostaviRazinuPristupaKorisnika) are not among them.
CREATE OR REPLACE FUNCTION PostaviPravoKorisnika(korisnik integer, stupac text, ukljuceno boolean) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    IF lower(stupac) IN ('id', 'userid', 'username', 'faksimil_datumukljucenja',
                         'identifikacijakodpromjenestatusadokumenta', 'uredskopristupinformacijamaid',
                         'uredskopristuprazina')
       OR NOT EXISTS (SELECT 1 FROM pg_attribute a WHERE a.attrelid = 'prava'::regclass
                       AND a.attname = lower(stupac) AND a.attnum > 0 AND NOT a.attisdropped) THEN
        RAISE EXCEPTION 'Nepoznato pravo korisnika: %.', stupac USING ERRCODE = '22023';
    END IF;
    EXECUTE format('UPDATE Prava SET %I = $1 WHERE UserID = $2', lower(stupac))
      USING CASE WHEN ukljuceno THEN 1 ELSE 0 END, korisnik;
    IF lower(stupac) = 'faksimil_ukljuci' THEN
        UPDATE Prava SET Faksimil_DatumUkljucenja = CASE WHEN Faksimil_Ukljuci = 1
                                                         THEN coalesce(Faksimil_DatumUkljucenja, localtimestamp) END
         WHERE UserID = korisnik;
    END IF;
    -- The general rights that write tables have group roles of their own (ModuliTablice.OpcePravo).
    IF lower(stupac) = 'vaznimaticniifiskalnipodaci' OR EXISTS (
           SELECT 1 FROM pg_attribute a
            WHERE a.attrelid = to_regclass('public.modulitablice') AND a.attname = 'opcepravo' AND NOT a.attisdropped) THEN
        IF lower(stupac) = 'vaznimaticniifiskalnipodaci' OR EXISTS (
               SELECT 1 FROM ModuliTablice mt WHERE lower(mt.OpcePravo::text) = lower(stupac)) THEN
            -- A right taken away only takes the user out of its role: the role's grants stay.
            IF ukljuceno THEN
                PERFORM UrediPravaModula(NULL, false);
            END IF;
            PERFORM UskladiUlogeKorisnika(korisnik, NULL);
        END IF;
    END IF;
END
$$;
