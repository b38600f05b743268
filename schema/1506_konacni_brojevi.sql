-- Every numeric column refuses NaN and the infinities by one check per table instead of one per
-- column: a statement that writes a row prepares each of a table's checks anew, and the 85 checks
-- of the goods-document lines took more of a line's save than the line itself. The one check asks
-- whether the array of the row's numeric columns shares an element with {NaN,Infinity,-Infinity}
-- (numeric NaN equals NaN; an empty value is no element of either and stays allowed). The check's
-- name carries a digest of the columns it covers, so a column added later rebuilds it on the next
-- run of the scripts.
-- The goods-document lines also lose their second index on the header (the first one serves).

DROP INDEX IF EXISTS FakturiranjeStavke_Zaglavlje;

CREATE OR REPLACE FUNCTION UrediKonacneBrojeve() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    t record;
    stari text;
BEGIN
    FOR t IN SELECT c.oid, c.relname,
                    'konacni_' || left(md5(string_agg(a.attname::text, ',' ORDER BY a.attnum)), 12) AS ime,
                    string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) AS stupci
               FROM pg_class c
               JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
              WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p') AND NOT c.relispartition
                AND a.atttypid = 'numeric'::regtype
                AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_class'::regclass
                                   AND d.objid = c.oid AND d.deptype = 'e')
              GROUP BY c.oid, c.relname LOOP
        CONTINUE WHEN EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conrelid = t.oid AND k.conname = t.ime);
        SELECT string_agg(format('DROP CONSTRAINT %I, ', k.conname), '') INTO stari
          FROM pg_constraint k
         WHERE k.conrelid = t.oid AND k.contype = 'c'
           AND (k.conname ~ '^konacan_[0-9]+$' OR k.conname ~ '^konacni_[0-9a-f]+$');
        -- Rows stored before are checked too, in one pass; where an old row does not pass, the
        -- check holds for what is written from now on.
        BEGIN
            EXECUTE format('ALTER TABLE %I %sADD CONSTRAINT %I CHECK (NOT (ARRAY[%s] && ''{NaN,Infinity,-Infinity}''::numeric[]))',
                           t.relname, coalesce(stari, ''), t.ime, t.stupci);
        EXCEPTION WHEN check_violation THEN
            EXECUTE format('ALTER TABLE %I %sADD CONSTRAINT %I CHECK (NOT (ARRAY[%s] && ''{NaN,Infinity,-Infinity}''::numeric[])) NOT VALID',
                           t.relname, coalesce(stari, ''), t.ime, t.stupci);
        END;
    END LOOP;
END
$$;
REVOKE ALL ON FUNCTION UrediKonacneBrojeve() FROM PUBLIC;

-- As before (0970), with the numeric checks above.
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
            BEFORE INSERT OR DELETE OR UPDATE OF ZaglavljeID, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos,
                IzlazniRabatPosto, IzlazniRabatCijena, IzlazniRabatIznos, PorezNaDodanuVrijednostID,
                PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, PopustPostoNaStavku,
                Popust1PostoNaRacun, Popust2PostoNaRacun, PovratnaNaknadaIznos
            ON POSBlagajnaStavke FOR EACH ROW EXECUTE FUNCTION trgPOSStavkeIzdanogRacuna();
    END IF;
END
$$;
REVOKE ALL ON FUNCTION UrediZastiteBaze() FROM PUBLIC;
