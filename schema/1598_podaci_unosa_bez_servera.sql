\i dokumenti/uskladipodatkeunosaservera.sql
REVOKE ALL ON FUNCTION public.UskladiPodatkeUnosaServera() FROM PUBLIC;

DROP TRIGGER IF EXISTS trgPostavkeServerPodaciUnosa ON PostavkeServer;
CREATE TRIGGER trgPostavkeServerPodaciUnosa
    AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON PostavkeServer
    FOR EACH STATEMENT EXECUTE FUNCTION public.UskladiPodatkeUnosaServera();

-- The condition of the settings the database has now (a statement trigger fires for no row too).
UPDATE PostavkeServer SET Naziv = Naziv WHERE false;
