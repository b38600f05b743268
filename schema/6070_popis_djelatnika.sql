-- Travel orders and the office registry name employees (the traveller, the issuer, the handler of
-- an act), whose record only human resources, payroll and other income read: their clerks read
-- the names and work places through two views of those columns alone. The views are read only,
-- also before the grants of the next run take the default writes of a new relation away.
\i kadrovska/imapravopopisadjelatnika.sql
\i kadrovska/kadrovskadjelatnicipopis.sql
\i kadrovska/kadrovskadjelatniciradnamjestapopis.sql

DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'welmo_program') THEN
        REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON KadrovskaDjelatniciPopis, KadrovskaDjelatniciRadnaMjestaPopis
            FROM welmo_program;
    END IF;
END $$;
