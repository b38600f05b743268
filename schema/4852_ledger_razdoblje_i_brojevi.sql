-- The posting period of the three ledgers set only with the settings right
-- ({P}Postavke_razdoblje), and a voucher number unique per entity, document kind and year (the
-- numbering routine gives the numbers; this index holds them against every other writer). Numbers
-- that already repeat stop the upgrade with a list of them.
\i knjige/postavke_razdoblje.sql
SELECT ZaSvakuKnjigu($T$
DROP TRIGGER IF EXISTS {P}Postavke_razdoblje ON {P}Postavke;
CREATE TRIGGER {P}Postavke_razdoblje
    BEFORE INSERT OR DELETE OR UPDATE OF KnjizenjeOdDatuma, KnjizenjeDoDatuma, UserID ON {P}Postavke
    FOR EACH ROW EXECUTE FUNCTION {P}Postavke_razdoblje();
$T$);

DO $$
DECLARE
    p text;
    ponovljeni text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE format('SELECT string_agg(format(''%%s %%s/%%s'', coalesce(d.KratkiNaziv, d.Naziv), z.Broj, z.Godina), '', '')'
                       ' FROM (SELECT RadnaOrganizacijaID, DokumentKnjizenjaID, Godina, Broj FROM %1$sZaglavlja'
                       '        WHERE Broj IS NOT NULL GROUP BY 1, 2, 3, 4 HAVING count(*) > 1) z'
                       ' LEFT JOIN %1$sDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID', p)
          INTO ponovljeni;
        IF ponovljeni IS NOT NULL THEN
            RAISE EXCEPTION 'Brojevi temeljnica (%) se ponavljaju: %. Temeljnice treba prenumerirati prije nadogradnje.',
                p, ponovljeni USING ERRCODE = '23505';
        END IF;
        EXECUTE format('CREATE UNIQUE INDEX IF NOT EXISTS %1$sZaglavlja_Broj_Jedinstven ON %1$sZaglavlja'
                       ' (RadnaOrganizacijaID, DokumentKnjizenjaID, Godina, Broj) WHERE Broj IS NOT NULL', p);
        EXECUTE format('DROP INDEX IF EXISTS %1$sZaglavlja_Broj', p);
    END LOOP;
END $$;
