-- A module's per-user settings row (stock, production): a program user writes only his own row,
-- and of it only the columns that are his own (his period and defaults, listed for the table in
-- ModuliTabliceStupci); the other columns (posting rules, accounts) and the other users' rows are
-- written by the owner, the database owner's members, the users' administrator (who makes and
-- removes a user's rows with the user) and the holders of the general right
-- "VazniMaticniIFiskalniPodaci".
CREATE OR REPLACE FUNCTION trgPostavkeKorisnikaModula() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    stari jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
    novi jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
    svoj integer;
    tudji boolean;
    promijenjen text;
BEGIN
    IF VlasnikTablice(TG_RELID) OR ImaPravoAdministracije('korisnici')
       OR EXISTS (SELECT 1 FROM Prava p JOIN sysusers u ON u.uid = p.UserID
                   WHERE u.login = session_user AND p.VazniMaticniIFiskalniPodaci = 1) THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    SELECT u.uid INTO svoj FROM sysusers u WHERE u.login = session_user LIMIT 1;
    tudji := svoj IS NULL
             OR stari IS NOT NULL AND (stari ->> 'userid') IS DISTINCT FROM svoj::text
             OR novi IS NOT NULL AND (novi ->> 'userid') IS DISTINCT FROM svoj::text;
    IF tudji THEN
        RAISE EXCEPTION 'Postavke (%) drugog korisnika mijenja samo administrator.', TG_TABLE_NAME
            USING ERRCODE = '42501';
    END IF;
    SELECT k.key INTO promijenjen
      FROM jsonb_each(coalesce(novi, stari)) k
     WHERE k.key NOT IN ('id', 'userid')
       AND NOT EXISTS (SELECT 1 FROM ModuliTabliceStupci s
                        WHERE lower(s.Tablica::text) = TG_TABLE_NAME AND lower(s.Stupac::text) = k.key)
       AND CASE TG_OP WHEN 'UPDATE' THEN (stari -> k.key) IS DISTINCT FROM (novi -> k.key)
                      ELSE k.value <> 'null'::jsonb END
     ORDER BY k.key
     LIMIT 1;
    IF promijenjen IS NOT NULL THEN
        RAISE EXCEPTION 'Postavku %.% mijenja samo administrator ili korisnik s pravom ažuriranja važnih matičnih i fiskalnih podataka.',
            TG_TABLE_NAME, promijenjen
            USING ERRCODE = '42501';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
