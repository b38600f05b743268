-- Whether the clerk has a facsimile password at all.
CREATE OR REPLACE FUNCTION ImaLozinkuFaksimila(djelatnik uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM FakturiranjeDjelatnici
                    WHERE ID = djelatnik AND isnull(Faksimil_LozinkaZaUkljucenje, '') <> '')
$$;
