-- The rows one statement inserted that name a partner or an article by a column without a foreign
-- key (`nova`, the statement's new rows): as `ProvjeriPostojanjeZapisa` checks a row, but once for
-- the whole statement, so that a posting or a rebuild writing thousands of rows asks for each
-- record it names once. Every record named is held (FOR KEY SHARE, in key order) until the
-- writer's transaction ends; a record no longer there refuses the statement with the same
-- message. Arguments as there: the column, the table it names, the record's name for the message.
-- The statements are static (their plans kept for each table the trigger is on).
CREATE OR REPLACE FUNCTION ProvjeriPostojanjeZapisaUnos() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    kljucevi uuid[];
    drzano integer;
BEGIN
    CASE TG_ARGV[0]
        WHEN 'poslovnipartnerid' THEN
            kljucevi := ARRAY(SELECT DISTINCT n.poslovnipartnerid FROM nova n WHERE n.poslovnipartnerid IS NOT NULL);
        WHEN 'robaid' THEN
            kljucevi := ARRAY(SELECT DISTINCT n.robaid FROM nova n WHERE n.robaid IS NOT NULL);
        WHEN 'proizvodid' THEN
            kljucevi := ARRAY(SELECT DISTINCT n.proizvodid FROM nova n WHERE n.proizvodid IS NOT NULL);
        WHEN 'rnproizvodid' THEN
            kljucevi := ARRAY(SELECT DISTINCT n.rnproizvodid FROM nova n WHERE n.rnproizvodid IS NOT NULL);
    END CASE;
    IF cardinality(kljucevi) = 0 THEN
        RETURN NULL;
    END IF;
    IF cardinality(kljucevi) = 1 THEN
        -- One record named (a line or a header saved alone): held by its key, with no list sorted.
        IF TG_ARGV[1] = 'poslovnipartneri' THEN
            SELECT count(*) INTO drzano FROM (SELECT 1 FROM public.PoslovniPartneri
                                               WHERE ID = kljucevi[1] FOR KEY SHARE) x;
        ELSE
            SELECT count(*) INTO drzano FROM (SELECT 1 FROM public.FakturiranjeRoba
                                               WHERE ID = kljucevi[1] FOR KEY SHARE) x;
        END IF;
    ELSIF TG_ARGV[1] = 'poslovnipartneri' THEN
        SELECT count(*) INTO drzano FROM (SELECT 1 FROM public.PoslovniPartneri
                                           WHERE ID = ANY (kljucevi) ORDER BY ID FOR KEY SHARE) x;
    ELSE
        SELECT count(*) INTO drzano FROM (SELECT 1 FROM public.FakturiranjeRoba
                                           WHERE ID = ANY (kljucevi) ORDER BY ID FOR KEY SHARE) x;
    END IF;
    IF drzano < cardinality(kljucevi) THEN
        RAISE EXCEPTION USING MESSAGE = format('%s više ne postoji: obrisan je ili spojen s drugim (%s.%s).',
                                               TG_ARGV[2], TG_TABLE_NAME, TG_ARGV[0]);
    END IF;
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION ProvjeriPostojanjeZapisaUnos() FROM PUBLIC;
