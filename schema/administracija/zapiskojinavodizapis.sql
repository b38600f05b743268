-- The first table whose column without a foreign key still names the given partner or article
-- (the columns 5020 checks on write: PoslovniPartnerID of partners, RobaID, ProizvodID and
-- RNProizvodID of articles), as "tablica.stupac", or NULL when none does. The registers ask it
-- before a delete, since the database itself does not refuse deleting a record these rows name.
-- It reads as its owner, so a clerk is refused for rows of modules he cannot read as well; it
-- tells only the table's name. The record is locked (FOR UPDATE) first, to the end of the
-- caller's transaction: a writer naming it meanwhile (held FOR KEY SHARE by the check on write)
-- waits for the delete and is then refused, and one that came first is seen here once it ends,
-- so the check and a DELETE in the same transaction leave no row naming a deleted record. Each
-- look-up is a statement of its own, seeing what was written up to it.
CREATE OR REPLACE FUNCTION ZapisKojiNavodiZapis(cilj text, kljuc uuid) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    r record;
    ima boolean;
BEGIN
    IF kljuc IS NULL OR lower(cilj) NOT IN ('poslovnipartneri', 'fakturiranjeroba') THEN
        RETURN NULL;
    END IF;
    IF lower(cilj) = 'poslovnipartneri' THEN
        PERFORM 1 FROM public.PoslovniPartneri WHERE ID = kljuc FOR UPDATE;
    ELSE
        PERFORM 1 FROM public.FakturiranjeRoba WHERE ID = kljuc FOR UPDATE;
    END IF;
    FOR r IN
        SELECT c.relname AS tablica, a.attname AS stupac
        FROM (VALUES ('poslovnipartnerid', 'poslovnipartneri'),
                     ('robaid', 'fakturiranjeroba'),
                     ('proizvodid', 'fakturiranjeroba'),
                     ('rnproizvodid', 'fakturiranjeroba')) m(stupac, cilj)
        JOIN pg_attribute a ON a.attname = m.stupac AND a.attnum > 0 AND NOT a.attisdropped
             AND a.atttypid = 'uuid'::regtype
        JOIN pg_class c ON c.oid = a.attrelid AND c.relkind IN ('r', 'p') AND NOT c.relispartition
        JOIN pg_namespace n ON n.oid = c.relnamespace AND n.nspname = 'public'
        WHERE m.cilj = lower(ZapisKojiNavodiZapis.cilj) AND c.relname <> m.cilj
          AND NOT EXISTS (SELECT 1 FROM pg_constraint k
                          WHERE k.contype = 'f' AND k.conrelid = c.oid AND k.conkey = ARRAY[a.attnum]
                            AND k.confrelid = to_regclass('public.' || m.cilj))
        ORDER BY 1, 2
    LOOP
        EXECUTE format('SELECT EXISTS (SELECT 1 FROM public.%I WHERE %I = $1)', r.tablica, r.stupac)
            INTO ima USING kljuc;
        IF ima THEN
            RETURN r.tablica || '.' || r.stupac;
        END IF;
    END LOOP;
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION ZapisKojiNavodiZapis(text, uuid) FROM PUBLIC;
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'welmo_program') THEN
        GRANT EXECUTE ON FUNCTION ZapisKojiNavodiZapis(text, uuid) TO welmo_program;
    END IF;
END
$$;
