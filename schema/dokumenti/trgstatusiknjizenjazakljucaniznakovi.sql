-- The code table: a row of a letter that holds keeps its letter and is not deleted. The letters
-- compare as the holds compare them (case and spaces count).
CREATE OR REPLACE FUNCTION trgStatusiKnjizenjaZakljucaniZnakovi() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF OLD.Oznaka::text IN ('Z', 'K', 'O', 'F', 'A')
       AND (TG_OP = 'DELETE' OR NEW.Oznaka::text IS DISTINCT FROM OLD.Oznaka::text)
       AND NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER')
    THEN
        RAISE EXCEPTION 'Oznaka statusa knjiženja % se ne može mijenjati ni brisati.', OLD.Oznaka;
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
