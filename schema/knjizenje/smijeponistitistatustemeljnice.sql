-- Whether the connected user may clear a voucher's status: the owner (and whoever the owner's
-- rights include), or a user with the right "Postavke".
CREATE OR REPLACE FUNCTION SmijePonistitiStatusTemeljnice() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT pg_has_role(session_user, (SELECT datdba FROM pg_database WHERE datname = current_database()), 'MEMBER')
        OR EXISTS (SELECT 1 FROM Prava P JOIN sysusers U ON U.uid = P.UserID
                    WHERE U.login = session_user AND P.Postavke = 1)
$$;
