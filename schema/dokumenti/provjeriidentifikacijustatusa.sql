-- Whether the typed text is the logged-in user's identification (false while he has none).
CREATE OR REPLACE FUNCTION ProvjeriIdentifikacijuStatusa(lozinka text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT coalesce((SELECT P.IdentifikacijaKodPromjeneStatusaDokumenta =
                            crypt(coalesce(lozinka, ''), P.IdentifikacijaKodPromjeneStatusaDokumenta)
                       FROM Prava P JOIN sysusers U ON U.uid = P.UserID
                      WHERE U.login = session_user
                        AND coalesce(P.IdentifikacijaKodPromjeneStatusaDokumenta, '') <> ''
                      LIMIT 1), false)
$$;
