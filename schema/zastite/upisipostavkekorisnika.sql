-- A user's row in every per-user settings table he lacks (a new user's, or one of a module's
-- settings made after him), its posting and display period the current year (as the initial data
-- give the first administrator's), so that his first document of today is in it; a row the user
-- has is kept, only its empty period filled. The users' window calls it when it makes a user,
-- after his rights (UpisiPravaNovogKorisnika), and when it saves a user's rights: a holder of the
-- users' right who is not the owner completes a user of every module, also of the modules whose
-- settings he may not write himself. Only for a user of this database (his rights row).
CREATE OR REPLACE FUNCTION UpisiPostavkeKorisnika(korisnik integer) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    t text;
    postavi text;
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    IF NOT EXISTS (SELECT 1 FROM Prava WHERE UserID = korisnik) THEN
        RAISE EXCEPTION 'Korisnik % nije korisnik ove baze.', korisnik USING ERRCODE = '22023';
    END IF;
    FOREACH t IN ARRAY TablicePostavkiKorisnika() LOOP
        CONTINUE WHEN to_regclass(t) IS NULL;
        EXECUTE format('INSERT INTO %1$I (ID, UserID) SELECT gen_random_uuid(), $1 '
                       'WHERE NOT EXISTS (SELECT 1 FROM %1$I WHERE UserID = $1)', t)
          USING korisnik;
        SELECT string_agg(format('%1$I = coalesce(%1$I, %2$s)', p.stupac, p.vrijednost), ', ' ORDER BY p.redoslijed)
          INTO postavi
          FROM (VALUES (1, 'knjizenjegodina', 'year(current_date)'),
                       (2, 'knjizenjeoddatuma', 'date_trunc(''year'', current_date)'),
                       (3, 'knjizenjedodatuma', 'date_trunc(''year'', current_date) + interval ''1 year - 1 day'''),
                       (4, 'prikazoddatuma', 'date_trunc(''year'', current_date)'),
                       (5, 'prikazdodatuma', 'date_trunc(''year'', current_date) + interval ''1 year - 1 day'''),
                       (6, 'godina', 'year(current_date)')) p(redoslijed, stupac, vrijednost)
          JOIN pg_attribute a ON a.attrelid = to_regclass(t) AND a.attname = p.stupac AND NOT a.attisdropped;
        IF postavi IS NOT NULL THEN
            EXECUTE format('UPDATE %I SET %s WHERE UserID = $1', t, postavi) USING korisnik;
        END IF;
    END LOOP;
END
$$;
