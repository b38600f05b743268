-- A classifier's quick-access letter opens it on the POS sale screen, so no two classifiers
-- share one (letters compare without regard to case, the column being citext); a blank letter
-- is none. Kept so by the database and not only by the register's check, which two
-- workstations saving at once would both pass. Classifiers that already share a letter stop
-- the upgrade with a list of them, so that no letter is taken away behind the user's back.
UPDATE FakturiranjeKlasifikatori SET BrziPristup = NULL WHERE btrim(BrziPristup) = '';

DO $$
DECLARE
    popis text;
BEGIN
    SELECT string_agg(opis, ', ') INTO popis FROM (
        SELECT format('"%s" (%s)', BrziPristup, string_agg(coalesce(Naziv, ''), ', ' ORDER BY Naziv)) AS opis
          FROM FakturiranjeKlasifikatori
         WHERE BrziPristup IS NOT NULL
         GROUP BY BrziPristup
        HAVING count(*) > 1
         ORDER BY 1
         LIMIT 20) d;
    IF popis IS NOT NULL THEN
        RAISE EXCEPTION E'Oznaka za brzi pristup ponavlja se kod klasifikatora:\n%\nIspravite ih pa ponovite nadogradnju.',
            popis;
    END IF;
END $$;

CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeKlasifikatori_BrziPristup ON FakturiranjeKlasifikatori (BrziPristup)
    WHERE BrziPristup IS NOT NULL;
