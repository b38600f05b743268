-- One annual income-tax scale per year, held by the database as well as by the registry's check
-- before a save: two workstations saving the same year at once, the second is refused. A
-- database that already holds two scales of a year stops the upgrade with those years.
DO $$
DECLARE
    ponovljene text;
BEGIN
    SELECT string_agg(ZaGodinu::text, ', ' ORDER BY ZaGodinu) INTO ponovljene FROM (
        SELECT ZaGodinu FROM PlacaPoreziGodisnjeStope
         WHERE ZaGodinu IS NOT NULL
         GROUP BY ZaGodinu
        HAVING count(*) > 1) g;
    IF ponovljene IS NOT NULL THEN
        RAISE EXCEPTION 'Godišnje porezne stope upisane su više puta za iste godine (%). Ostavite jedne '
                        'stope za svaku godinu pa ponovite nadogradnju.', ponovljene;
    END IF;
END $$;

CREATE UNIQUE INDEX IF NOT EXISTS PlacaPoreziGodisnjeStope_JednaZaGodinu
    ON PlacaPoreziGodisnjeStope (ZaGodinu);
