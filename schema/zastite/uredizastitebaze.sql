-- The database's rules on the tables as they are now: the checks against NaN and infinities on
-- every numeric column (UrediKonacneBrojeve), the settings trigger on the tables of
-- StupciAdministratora, the documents' triggers. Runs after every run of the scripts (from
-- UrediPravaKorisnika); does nothing twice.
CREATE OR REPLACE FUNCTION UrediZastiteBaze() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    t record;
BEGIN
    PERFORM UrediKonacneBrojeve();

    FOR t IN SELECT DISTINCT s.Tablica FROM StupciAdministratora s WHERE to_regclass(s.Tablica) IS NOT NULL
                AND NOT EXISTS (SELECT 1 FROM pg_trigger g WHERE g.tgrelid = to_regclass(s.Tablica)
                                   AND g.tgname = 'trgpostavkeadministratora') LOOP
        EXECUTE format('CREATE TRIGGER trgPostavkeAdministratora BEFORE INSERT OR UPDATE OR DELETE ON %I '
                       'FOR EACH ROW EXECUTE FUNCTION trgPostavkeAdministratora()', t.Tablica);
    END LOOP;

    -- The documents' rules, with the column that keeps the transaction of the issue.
    FOR t IN SELECT c.oid, c.relname, v.okidac, v.funkcija
               FROM (VALUES ('posblagajnazaglavlja', 'trgposracunizdan', 'trgposracunizdan'),
                            ('fakturiranjezaglavlja', 'trgfakturiranjedokumentizdan', 'trgfakturiranjedokumentizdan'))
                    v(tablica, okidac, funkcija)
               JOIN pg_class c ON c.oid = to_regclass(v.tablica) LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_attribute a WHERE a.attrelid = t.oid AND a.attname = 'izdanutransakciji'
                          AND NOT a.attisdropped) THEN
            EXECUTE format('ALTER TABLE %I ADD COLUMN IzdanUTransakciji bigint', t.relname);
        END IF;
        IF NOT EXISTS (SELECT 1 FROM pg_trigger g WHERE g.tgrelid = t.oid AND g.tgname = t.okidac) THEN
            EXECUTE format('CREATE TRIGGER %I BEFORE INSERT OR UPDATE OR DELETE ON %I FOR EACH ROW '
                           'EXECUTE FUNCTION %I()', t.okidac, t.relname, t.funkcija);
        END IF;
    END LOOP;
    IF to_regclass('posblagajnastavke') IS NOT NULL AND NOT EXISTS (
           SELECT 1 FROM pg_trigger WHERE tgrelid = 'posblagajnastavke'::regclass AND tgname = 'trgposstavkeizdanogracuna') THEN
        CREATE TRIGGER trgPOSStavkeIzdanogRacuna
            BEFORE INSERT OR DELETE OR UPDATE OF ZaglavljeID, NamjenaID, RobaID, IzlaznaKolicina, IzlaznaCijena,
                IzlazniIznos, IzlazniRabatPosto, IzlazniRabatCijena, IzlazniRabatIznos, PorezNaDodanuVrijednostID,
                PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, PopustPostoNaStavku,
                Popust1PostoNaRacun, Popust2PostoNaRacun, PovratnaNaknadaIznos
            ON POSBlagajnaStavke FOR EACH ROW EXECUTE FUNCTION trgPOSStavkeIzdanogRacuna();
    END IF;

    -- Every trigger function of the program looks names up in the catalogue and in public first and
    -- in the session's temporary tables last: a temporary table a user makes under a table's name is
    -- never what a hold reads.
    FOR t IN SELECT p.oid::regprocedure AS f
               FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
              WHERE n.nspname = 'public' AND p.prorettype = 'trigger'::regtype AND p.proconfig IS NULL
                AND p.prolang IN (SELECT oid FROM pg_language WHERE lanname IN ('plpgsql', 'sql')) LOOP
        EXECUTE format('ALTER FUNCTION %s SET search_path = pg_catalog, public, pg_temp', t.f);
    END LOOP;
END
$$;
