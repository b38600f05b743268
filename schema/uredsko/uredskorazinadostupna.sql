-- Whether a row of the office registry with the given access level is open to the caller: a row
-- without a level is open to every program user, a row with one only to a user whose access level
-- (Prava.UredskoPristupRazina) is at least the row's. The caller is the login of the session, as
-- the registry's form reads the level from the user's rights.
CREATE OR REPLACE FUNCTION UredskoRazinaDostupna(pristup uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF pristup IS NULL THEN
        RETURN true;
    END IF;
    RETURN EXISTS (
        SELECT 1 FROM UredskoPristupiInformacijama I, Prava P
          JOIN sysusers U ON U.uid = P.UserID
         WHERE I.ID = pristup AND U.login = session_user::citext
           AND P.UredskoPristupRazina IS NOT NULL AND I.Razina <= P.UredskoPristupRazina);
END
$$;
