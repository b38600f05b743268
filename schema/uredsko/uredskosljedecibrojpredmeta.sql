-- The next number of a case within its class, dossier and year. Counted over every case, also
-- those above the caller's access level that the row policies hide from him, so that a clerk of a
-- lower level never gives a number a case already has; only the number is returned.
CREATE OR REPLACE FUNCTION UredskoSljedeciBrojPredmeta(ro uuid, klasa uuid, dosje uuid, godina integer,
                                                       bez uuid) RETURNS integer
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT COALESCE(max(Broj), 0) + 1 FROM UredskoPredmetiZaglavlja
     WHERE RadnaOrganizacijaID = ro AND KlasaID = klasa AND DosjeID = dosje AND KlasaGodina = godina
       AND ID IS DISTINCT FROM bez
$$;
