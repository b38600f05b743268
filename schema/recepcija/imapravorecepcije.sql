-- Whether the caller holds the operation ("Pristup", "Dodavanje", "Izmjena", "Brisanje") of the
-- reception. The caller is the login of the session. PL/pgSQL, so that the row policies, which
-- ask it once a statement, find its query planned once a session.
CREATE OR REPLACE FUNCTION ImaPravoRecepcije(operacija text) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    RETURN EXISTS (
        SELECT 1 FROM PravaModuli P
          JOIN Moduli M ON M.ID = P.ModulID
          JOIN sysusers U ON U.uid = P.UserID
         WHERE U.login = session_user::citext
           AND M.Naziv = 'Recepcija'
           AND CASE lower(operacija) WHEN 'pristup' THEN P.Pristup WHEN 'dodavanje' THEN P.Dodavanje
                                     WHEN 'izmjena' THEN P.Izmjena WHEN 'brisanje' THEN P.Brisanje END = 1);
END
$$;
