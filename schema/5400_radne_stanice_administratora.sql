-- The registered remote workstations are the administration's shared list: besides the login that
-- registered a row, whoever holds the right "Ažuriranje poslovnih subjekata" (Prava.RadneOrganizacije,
-- the right of the list's window) changes and deletes any of them, also those registered before the
-- logins were stamped.
DROP POLICY IF EXISTS svoj_izmjena ON RemoteDesktopKlijenti;
DROP POLICY IF EXISTS svoj_brisanje ON RemoteDesktopKlijenti;
CREATE POLICY svoj_izmjena ON RemoteDesktopKlijenti FOR UPDATE
    USING (InsertUser = session_user::citext
           OR EXISTS (SELECT 1 FROM Prava P JOIN sysusers U ON U.uid = P.UserID
                       WHERE U.login = session_user::citext AND P.RadneOrganizacije = 1))
    WITH CHECK (InsertUser = session_user::citext
                OR EXISTS (SELECT 1 FROM Prava P JOIN sysusers U ON U.uid = P.UserID
                            WHERE U.login = session_user::citext AND P.RadneOrganizacije = 1));
CREATE POLICY svoj_brisanje ON RemoteDesktopKlijenti FOR DELETE
    USING (InsertUser = session_user::citext
           OR EXISTS (SELECT 1 FROM Prava P JOIN sysusers U ON U.uid = P.UserID
                       WHERE U.login = session_user::citext AND P.RadneOrganizacije = 1));
