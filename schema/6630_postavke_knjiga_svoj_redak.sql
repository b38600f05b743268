-- Each user's settings row of the non-profit ledger and of the craftsmen's books (his posting
-- period, default documents and books, posting and closing accounts) is read and written only by
-- the user whose uid the row names, as the general ledger's row is: a clerk of any module neither
-- reads nor changes another user's posting accounts or default documents, nor adds a row in his
-- name or moves his own onto him. A user with the settings right ("Postavke") or the users' right
-- ("Korisnici") keeps every user's row, as the database's owner does. The general ledger's
-- policies take the same rule from the one function.
\i zastite/svojredakpostavki.sql

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FinancijskoPostavke', 'NeprofitnoPostavke', 'ObrtniciPostavke']
    LOOP
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS svoj_citanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS svoj_dodavanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS svoj_izmjena ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS svoj_brisanje ON %s', t);
        EXECUTE format('CREATE POLICY svoj_citanje ON %s FOR SELECT USING (SvojRedakPostavki(UserID))', t);
        EXECUTE format('CREATE POLICY svoj_dodavanje ON %s FOR INSERT WITH CHECK (SvojRedakPostavki(UserID))', t);
        EXECUTE format('CREATE POLICY svoj_izmjena ON %s FOR UPDATE USING (SvojRedakPostavki(UserID)) '
                       'WITH CHECK (SvojRedakPostavki(UserID))', t);
        EXECUTE format('CREATE POLICY svoj_brisanje ON %s FOR DELETE USING (SvojRedakPostavki(UserID))', t);
    END LOOP;
END $$;
