-- Whether a row of the office registry with the given access level is open to the caller: a row
-- without a level is open to every program user, a row with one only to a user whose access level
-- (the level row his rights name, as it stands now; else Prava.UredskoPristupRazina; none counting
-- as 0, as in the case listing) is at least the row's.
-- The caller is the login of the session, as the registry's forms read the level from his rights;
-- the registry log's stricter reading of an empty level stays the form's.
CREATE OR REPLACE FUNCTION UredskoRazinaDostupna(pristup uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF pristup IS NULL THEN
        RETURN true;
    END IF;
    RETURN EXISTS (
        SELECT 1 FROM UredskoPristupiInformacijama I
         WHERE I.ID = pristup
           AND I.Razina <= COALESCE((SELECT max(COALESCE(L.Razina, P.UredskoPristupRazina)) FROM Prava P
                                       JOIN sysusers U ON U.uid = P.UserID
                                       LEFT JOIN UredskoPristupiInformacijama L
                                              ON L.ID = P.UredskoPristupInformacijamaID
                                      WHERE U.login = session_user::citext), 0));
END
$$;
