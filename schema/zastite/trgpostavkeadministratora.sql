CREATE OR REPLACE FUNCTION trgPostavkeAdministratora() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    stari jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
    novi jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
    promijenjen text;
BEGIN
    SELECT s.Stupac INTO promijenjen
      FROM StupciAdministratora s
     WHERE s.Tablica = TG_TABLE_NAME
       AND (s.Stupac = '*' OR TG_OP = 'DELETE' AND stari ? s.Stupac AND stari -> s.Stupac <> 'null'::jsonb
            OR TG_OP = 'INSERT' AND novi ? s.Stupac AND novi -> s.Stupac <> 'null'::jsonb
            OR TG_OP = 'UPDATE' AND (stari -> s.Stupac) IS DISTINCT FROM (novi -> s.Stupac))
     ORDER BY s.Stupac
     LIMIT 1;
    IF promijenjen IS NOT NULL AND NOT ImaPravoAdministracije('postavke') THEN
        RAISE EXCEPTION 'Postavku % može mijenjati samo korisnik s pravom ažuriranja postavki.',
            CASE promijenjen WHEN '*' THEN TG_TABLE_NAME ELSE TG_TABLE_NAME || '.' || promijenjen END
            USING ERRCODE = '42501';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
