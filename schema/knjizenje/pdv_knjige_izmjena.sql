-- Who changed a book and when, and the book rows likewise.
CREATE OR REPLACE FUNCTION pdv_knjige_izmjena() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND fn_SamoPopunaRevizije(to_jsonb(OLD), to_jsonb(NEW)) THEN
        RETURN NEW;
    END IF;
    NEW.UpdateTime := localtimestamp;
    NEW.UpdateUser := session_user;
    RETURN NEW;
END $$;
