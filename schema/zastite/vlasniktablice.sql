-- Whether the caller is the table's owner (the database owner's maintenance).
CREATE OR REPLACE FUNCTION VlasnikTablice(tablica oid) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = tablica), 'MEMBER')
$$;
