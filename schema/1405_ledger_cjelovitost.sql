-- What the database keeps of the three ledgers beyond their posting rules:
-- - an item's open amounts lie between 0 and its amount on each side (a negative amount: between
--   the amount and 0), whoever writes them;
-- - a voucher's summary can be made anew from its items (<Ledger>Osvjezi_Zaglavlje), the only way
--   a top-level write of the summary is taken: a written summary is kept only when it is the
--   items' own;
-- - an account number is once in the general ledger's chart (rows that already repeat stop the
--   upgrade with a list of them);
-- - a new user's settings row of the general ledger is ready for posting: the current year and
--   its periods, the document kinds by their descriptions and the main books of received and
--   issued invoices, where the writer of the row gave none.

DO $$
DECLARE
    popis text;
BEGIN
    SELECT string_agg(opis, ', ') INTO popis FROM (
        SELECT format('"%s"', Konto) AS opis FROM KontniPlan
         WHERE Konto IS NOT NULL GROUP BY Konto HAVING count(*) > 1 ORDER BY 1 LIMIT 20) d;
    IF popis IS NOT NULL THEN
        RAISE EXCEPTION E'Matični podaci se ponavljaju:\n- kontni plan (Konto): %\nIspravite ih pa ponovite nadogradnju.',
            popis;
    END IF;
END $$;
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE indexname = 'kontniplan_konto_jedinstven') THEN
        DROP INDEX IF EXISTS KontniPlan_Konto;
        CREATE UNIQUE INDEX KontniPlan_Konto_Jedinstven ON KontniPlan (Konto);
    END IF;
END $$;

DO $$
DECLARE
    p text;
    popis text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE format('SELECT string_agg(opis, '', '') FROM (SELECT format(''%%s/%%s uz %%s/%%s'', DugovniOtvoren,'
                       ' PotrazniOtvoren, Dugovni, Potrazni) AS opis FROM %sStavke'
                       ' WHERE NOT (DugovniOtvoren BETWEEN LEAST(0, COALESCE(Dugovni, 0)) AND GREATEST(0, COALESCE(Dugovni, 0)))'
                       ' OR NOT (PotrazniOtvoren BETWEEN LEAST(0, COALESCE(Potrazni, 0)) AND GREATEST(0, COALESCE(Potrazni, 0)))'
                       ' ORDER BY 1 LIMIT 20) d', p) INTO popis;
        IF popis IS NOT NULL THEN
            RAISE EXCEPTION E'Otvoreni iznosi stavki (%) su izvan iznosa stavke:\n%\nIspravite ih pa ponovite nadogradnju.',
                p, popis;
        END IF;
        IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = lower(p || 'Stavke_otvoreno_u_iznosu')) THEN
            EXECUTE format('ALTER TABLE %1$sStavke ADD CONSTRAINT %1$sStavke_otvoreno_u_iznosu CHECK ('
                           ' DugovniOtvoren BETWEEN LEAST(0, COALESCE(Dugovni, 0)) AND GREATEST(0, COALESCE(Dugovni, 0))'
                           ' AND PotrazniOtvoren BETWEEN LEAST(0, COALESCE(Potrazni, 0)) AND GREATEST(0, COALESCE(Potrazni, 0)))', p);
        END IF;
    END LOOP;
END $$;

\i knjige/osvjezi_zaglavlje.sql

\i knjizenje/financijskopostavke_pocetne.sql

\i knjizenje/financijskopostavke_dokument.sql

\i knjizenje/financijskopostavke_knjiga.sql

DROP TRIGGER IF EXISTS FinancijskoPostavke_pocetne ON FinancijskoPostavke;
CREATE TRIGGER FinancijskoPostavke_pocetne BEFORE INSERT ON FinancijskoPostavke
    FOR EACH ROW EXECUTE FUNCTION FinancijskoPostavke_pocetne();
