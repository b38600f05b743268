-- Each user's settings row of the general ledger (his posting and display periods, default
-- documents and books, posting accounts) is read and written only by the user whose uid the row
-- names: a clerk of any module neither reads nor changes another user's posting accounts or
-- default documents. A user with the settings right ("Postavke") or the users' right
-- ("Korisnici") keeps every user's row, as the database's owner does (the policies do not bind
-- him): a new user's row, another user's posting period, the removal of a user.
ALTER TABLE FinancijskoPostavke ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS svoj_citanje ON FinancijskoPostavke;
DROP POLICY IF EXISTS svoj_dodavanje ON FinancijskoPostavke;
DROP POLICY IF EXISTS svoj_izmjena ON FinancijskoPostavke;
DROP POLICY IF EXISTS svoj_brisanje ON FinancijskoPostavke;
CREATE POLICY svoj_citanje ON FinancijskoPostavke FOR SELECT USING (
    UserID = (SELECT u.uid FROM sysusers u WHERE u.login = session_user)
    OR ImaPravoAdministracije('postavke') OR ImaPravoAdministracije('korisnici'));
CREATE POLICY svoj_dodavanje ON FinancijskoPostavke FOR INSERT WITH CHECK (
    UserID = (SELECT u.uid FROM sysusers u WHERE u.login = session_user)
    OR ImaPravoAdministracije('postavke') OR ImaPravoAdministracije('korisnici'));
CREATE POLICY svoj_izmjena ON FinancijskoPostavke FOR UPDATE USING (
    UserID = (SELECT u.uid FROM sysusers u WHERE u.login = session_user)
    OR ImaPravoAdministracije('postavke') OR ImaPravoAdministracije('korisnici'))
    WITH CHECK (
    UserID = (SELECT u.uid FROM sysusers u WHERE u.login = session_user)
    OR ImaPravoAdministracije('postavke') OR ImaPravoAdministracije('korisnici'));
CREATE POLICY svoj_brisanje ON FinancijskoPostavke FOR DELETE USING (
    UserID = (SELECT u.uid FROM sysusers u WHERE u.login = session_user)
    OR ImaPravoAdministracije('postavke') OR ImaPravoAdministracije('korisnici'));
