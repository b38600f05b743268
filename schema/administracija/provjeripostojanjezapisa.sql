-- A row that names a partner or an article by a column without a foreign key: the record it
-- names must exist when the row is written, and it is held (FOR KEY SHARE, as a foreign key
-- holds it) until the writer's transaction ends, so a merge or a deletion of that record waits
-- for the writer or, when it came first, leaves the writer with this refusal instead of a row
-- that names a record no longer there. Arguments: the column, the table it names, the record's
-- name for the message. The statements are static (their plans kept), since a rebuild of the
-- stock writes many rows at once.
CREATE OR REPLACE FUNCTION ProvjeriPostojanjeZapisa() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    kljuc uuid;
BEGIN
    CASE TG_ARGV[0]
        WHEN 'poslovnipartnerid' THEN kljuc := NEW.poslovnipartnerid;
        WHEN 'robaid' THEN kljuc := NEW.robaid;
        WHEN 'proizvodid' THEN kljuc := NEW.proizvodid;
        WHEN 'rnproizvodid' THEN kljuc := NEW.rnproizvodid;
    END CASE;
    IF kljuc IS NULL THEN
        RETURN NULL;
    END IF;
    IF TG_ARGV[1] = 'poslovnipartneri' THEN
        PERFORM 1 FROM public.PoslovniPartneri WHERE ID = kljuc FOR KEY SHARE;
    ELSE
        PERFORM 1 FROM public.FakturiranjeRoba WHERE ID = kljuc FOR KEY SHARE;
    END IF;
    IF NOT FOUND THEN
        RAISE EXCEPTION USING MESSAGE = format('%s više ne postoji: obrisan je ili spojen s drugim (%s.%s).',
                                               TG_ARGV[2], TG_TABLE_NAME, TG_ARGV[0]);
    END IF;
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION ProvjeriPostojanjeZapisa() FROM PUBLIC;
