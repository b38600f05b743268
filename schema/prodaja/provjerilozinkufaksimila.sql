-- Whether the typed password is the clerk's facsimile password (false without one).
CREATE OR REPLACE FUNCTION ProvjeriLozinkuFaksimila(djelatnik uuid, lozinka text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT coalesce((SELECT Faksimil_LozinkaZaUkljucenje::text = crypt(coalesce(lozinka, ''), Faksimil_LozinkaZaUkljucenje::text)
                       FROM FakturiranjeDjelatnici
                      WHERE ID = djelatnik AND isnull(Faksimil_LozinkaZaUkljucenje, '') <> ''), false)
$$;
