-- The travel orders and the other-income groups name employees, their allowances, advances and
-- costs: as payroll's own rows (1800), they are read only by a login holding "Pristup" of their
-- module and written by its "Dodavanje", "Izmjena" and "Brisanje" (ImaPravoPlace). The travel
-- orders' code lists (places of issue, vehicles, routes, the price lists of kilometres and daily
-- allowances, the settings) name no one: every program user reads them, only the module writes.
DO $$
DECLARE
    t text;
    moduli text;
    citanje text;
BEGIN
    FOREACH t IN ARRAY ARRAY['PutniNaloziZaglavlja', 'PutniNaloziStavkeDnevnice', 'PutniNaloziStavkePredujmovi',
                             'PutniNaloziStavkeRelacije', 'PutniNaloziStavkeTroskovi', 'PutniNaloziMjestaIzdavanja',
                             'PutniNaloziVozila', 'PutniNaloziRelacije', 'PutniNaloziCjenikKm',
                             'PutniNaloziCjenikDnevnica', 'PutniNaloziPostavke',
                             'DrugiDohociSkupineDjelatnikaZaglavlja', 'DrugiDohociSkupineDjelatnikaStavke'] LOOP
        moduli := CASE WHEN t LIKE 'PutniNalozi%' THEN 'ARRAY[''Putni nalozi'']'
                       ELSE 'ARRAY[''Plaće'', ''Drugi dohoci'']' END;
        citanje := CASE WHEN t IN ('PutniNaloziZaglavlja', 'PutniNaloziStavkeDnevnice', 'PutniNaloziStavkePredujmovi',
                                   'PutniNaloziStavkeRelacije', 'PutniNaloziStavkeTroskovi')
                             OR t LIKE 'DrugiDohoci%'
                        THEN format('(SELECT ImaPravoPlace(''pristup'', %s))', moduli) ELSE 'true' END;
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS place_citanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS place_dodavanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS place_izmjena ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS place_brisanje ON %s', t);
        EXECUTE format('CREATE POLICY place_citanje ON %s FOR SELECT USING (%s)', t, citanje);
        EXECUTE format('CREATE POLICY place_dodavanje ON %s FOR INSERT WITH CHECK ((SELECT ImaPravoPlace(''dodavanje'', %s)))',
                       t, moduli);
        EXECUTE format('CREATE POLICY place_izmjena ON %s FOR UPDATE USING ((SELECT ImaPravoPlace(''izmjena'', %2$s)))'
                       ' WITH CHECK ((SELECT ImaPravoPlace(''izmjena'', %2$s)))', t, moduli);
        EXECUTE format('CREATE POLICY place_brisanje ON %s FOR DELETE USING ((SELECT ImaPravoPlace(''brisanje'', %s)))',
                       t, moduli);
    END LOOP;
END $$;
