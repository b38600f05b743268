-- The year of the voucher follows its date; a new voucher has no items, so its sums are 0; the
-- sums are the database's own: a writer's change of them is not taken.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Zaglavlja_prije() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    d numeric;
    pt numeric;
BEGIN
    NEW.Godina := CASE WHEN NEW.Datum IS NULL THEN NULL ELSE extract(year FROM NEW.Datum)::integer END;
    IF TG_OP = 'INSERT' THEN
        NEW.Dugovni := 0;
        NEW.Potrazni := 0;
    ELSIF pg_trigger_depth() <= 1 AND (NEW.Dugovni, NEW.Potrazni) IS DISTINCT FROM (OLD.Dugovni, OLD.Potrazni) THEN
        SELECT COALESCE(sum(Dugovni), 0), COALESCE(sum(Potrazni), 0) INTO d, pt FROM {P}Stavke WHERE ZaglavljeID = NEW.ID;
        IF (NEW.Dugovni, NEW.Potrazni) IS DISTINCT FROM (d, pt) THEN
            NEW.Dugovni := OLD.Dugovni;
            NEW.Potrazni := OLD.Potrazni;
        END IF;
    END IF;
    RETURN NEW;
END $f$;
$T$);
