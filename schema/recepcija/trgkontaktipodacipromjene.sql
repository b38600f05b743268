-- Who changed a partner's contact row (a reception stay among them) and when, filled by the
-- database on every change; a new row takes its insert data from the column defaults.
CREATE OR REPLACE FUNCTION trgKontaktiPodaciPromjene() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND fn_SamoPopunaRevizije(to_jsonb(OLD), to_jsonb(NEW)) THEN
        RETURN NEW;
    END IF;
    NEW.UpdateTime := localtimestamp;
    NEW.UpdateUser := session_user::citext;
    RETURN NEW;
END $$;
