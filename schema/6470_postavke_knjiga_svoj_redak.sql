-- Each user's settings of the three ledgers (the posting and display periods, the default
-- documents and books, the posting accounts) are read by every program user as before and
-- written only by the user whose uid the row names, as his general settings are (5363): a clerk
-- of any module no longer rewrites another user's posting accounts or default documents. The
-- administrator writes other users' rows (a new user's rows, their removal, the merging of
-- books) as the database's owner, whom the policies do not bind.
DO $$
DECLARE
    t text;
    svoj text := 'UserID = (SELECT u.uid FROM sysusers u WHERE u.login = session_user)';
BEGIN
    FOREACH t IN ARRAY ARRAY['FinancijskoPostavke', 'NeprofitnoPostavke', 'ObrtniciPostavke'] LOOP
        IF to_regclass(t) IS NULL THEN
            CONTINUE;
        END IF;
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS svoj_citanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS svoj_dodavanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS svoj_izmjena ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS svoj_brisanje ON %s', t);
        EXECUTE format('CREATE POLICY svoj_citanje ON %s FOR SELECT USING (true)', t);
        EXECUTE format('CREATE POLICY svoj_dodavanje ON %s FOR INSERT WITH CHECK (%s)', t, svoj);
        EXECUTE format('CREATE POLICY svoj_izmjena ON %s FOR UPDATE USING (%2$s) WITH CHECK (%2$s)', t, svoj);
        EXECUTE format('CREATE POLICY svoj_brisanje ON %s FOR DELETE USING (%s)', t, svoj);
    END LOOP;
END $$;
