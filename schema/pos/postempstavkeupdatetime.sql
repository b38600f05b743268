-- Stamps the position header of a temporary item table when the position's items change:
-- TG_ARGV[0] is the header table's name. Connections of the data-transfer steps mark
-- themselves with the context information 0x011111 and leave the stamp alone.
CREATE OR REPLACE FUNCTION POSTempStavkeUpdateTime() RETURNS trigger
    LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    IF context_info() IS NOT DISTINCT FROM '\x011111'::bytea THEN
        RETURN NULL;
    END IF;
    IF TG_OP = 'DELETE' THEN
        r := OLD;
    ELSE
        r := NEW;
    END IF;
    EXECUTE format('UPDATE %I SET UpdateTime = getdate() WHERE Pozicija = $1', lower(TG_ARGV[0]))
        USING r.Pozicija;
    RETURN NULL;
END $$;
