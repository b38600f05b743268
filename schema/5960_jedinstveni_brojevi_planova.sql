-- A plan's number is unique in its entity and year: the database refuses a second header of the
-- same number beside the save's lock (ledger/planovi). A database that already holds such twins
-- keeps the first saved of each under its number; the later ones take the entity's next numbers,
-- in the order they were saved.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FinancijskoPlanZaglavlja', 'NeprofitnoPlanZaglavlja'] LOOP
        EXECUTE format(
            'WITH d AS (SELECT ID, RadnaOrganizacijaID, InsertTime, row_number() OVER (PARTITION BY RadnaOrganizacijaID, '
            'Godina, Proracun ORDER BY InsertTime NULLS FIRST, ID) AS n FROM %1$s WHERE Proracun IS NOT NULL), '
            'k AS (SELECT d.ID, (SELECT max(x.Proracun) FROM %1$s x WHERE x.RadnaOrganizacijaID IS NOT DISTINCT '
            'FROM d.RadnaOrganizacijaID) + row_number() OVER (PARTITION BY d.RadnaOrganizacijaID ORDER BY d.InsertTime NULLS FIRST, '
            'd.ID) '
            'AS Novi FROM d WHERE d.n > 1) UPDATE %1$s p SET Proracun = k.Novi FROM k WHERE p.ID = k.ID', t);
        EXECUTE format('DROP INDEX IF EXISTS %s', t || '_RO');
        EXECUTE format('CREATE UNIQUE INDEX IF NOT EXISTS %s ON %s (RadnaOrganizacijaID, Godina, Proracun)',
                       t || '_Broj', t);
    END LOOP;
END $$;
