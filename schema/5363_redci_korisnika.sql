-- The rows each user keeps for himself (his settings, his till's settings, the numbers his
-- connection holds, the workstations he registered) are read by every program user as before,
-- and written only by their own user: the settings by the user whose uid the row names, the
-- numbers by the connection whose process the row names (the numbers of a connection that is
-- gone, or older than a day, are given up by any other, as the numbering does), the workstations
-- by the login that inserted them (stamped by the server). The administrator writes other users'
-- rows as the database's owner, whom the policies do not bind.
DO $$
DECLARE
    t text;
    svoj text;
BEGIN
    FOREACH t IN ARRAY ARRAY['Postavke', 'POSBlagajnaPostavke'] LOOP
        svoj := 'UserID = (SELECT u.uid FROM sysusers u WHERE u.login = session_user)';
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

SELECT ledger_dodaj_reviziju('RemoteDesktopKlijenti');
ALTER TABLE RemoteDesktopKlijenti ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS svoj_citanje ON RemoteDesktopKlijenti;
DROP POLICY IF EXISTS svoj_dodavanje ON RemoteDesktopKlijenti;
DROP POLICY IF EXISTS svoj_izmjena ON RemoteDesktopKlijenti;
DROP POLICY IF EXISTS svoj_brisanje ON RemoteDesktopKlijenti;
CREATE POLICY svoj_citanje ON RemoteDesktopKlijenti FOR SELECT USING (true);
CREATE POLICY svoj_dodavanje ON RemoteDesktopKlijenti FOR INSERT WITH CHECK (InsertUser = session_user::citext);
CREATE POLICY svoj_izmjena ON RemoteDesktopKlijenti FOR UPDATE USING (InsertUser = session_user::citext)
    WITH CHECK (InsertUser = session_user::citext);
CREATE POLICY svoj_brisanje ON RemoteDesktopKlijenti FOR DELETE USING (InsertUser = session_user::citext);

ALTER TABLE FunkcijeRezervacijeBrojeva ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS svoj_citanje ON FunkcijeRezervacijeBrojeva;
DROP POLICY IF EXISTS svoj_dodavanje ON FunkcijeRezervacijeBrojeva;
DROP POLICY IF EXISTS svoj_izmjena ON FunkcijeRezervacijeBrojeva;
DROP POLICY IF EXISTS svoj_brisanje ON FunkcijeRezervacijeBrojeva;
CREATE POLICY svoj_citanje ON FunkcijeRezervacijeBrojeva FOR SELECT USING (true);
CREATE POLICY svoj_dodavanje ON FunkcijeRezervacijeBrojeva FOR INSERT WITH CHECK (Pid = pg_backend_pid());
CREATE POLICY svoj_izmjena ON FunkcijeRezervacijeBrojeva FOR UPDATE USING (Pid = pg_backend_pid())
    WITH CHECK (Pid = pg_backend_pid());
CREATE POLICY svoj_brisanje ON FunkcijeRezervacijeBrojeva FOR DELETE USING (
    FunkcijeRezervacijeBrojeva.Pid = pg_backend_pid()
    OR FunkcijeRezervacijeBrojeva.Vrijeme < clock_timestamp() - interval '1 day'
    OR NOT EXISTS (SELECT 1 FROM pg_stat_get_activity(FunkcijeRezervacijeBrojeva.Pid) a
                    WHERE a.pid = FunkcijeRezervacijeBrojeva.Pid
                      AND (a.backend_start IS NULL OR FunkcijeRezervacijeBrojeva.PocetakSesije IS NULL
                           OR a.backend_start = FunkcijeRezervacijeBrojeva.PocetakSesije)));
