-- The audit columns of a ledger row: the time and login of its insert and last change. The login
-- is always the session's, whatever the writer gives, so no one signs a row with another user's
-- name; a time that the writer gives itself (as an import of rows does) stays.
CREATE OR REPLACE FUNCTION ledger_revizija() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND fn_SamoPopunaRevizije(to_jsonb(OLD), to_jsonb(NEW)) THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'INSERT' THEN
        NEW.InsertTime := COALESCE(NEW.InsertTime, now());
        NEW.InsertUser := session_user::citext;
        NEW.UpdateTime := COALESCE(NEW.UpdateTime, NEW.InsertTime);
        NEW.UpdateUser := session_user::citext;
    ELSE
        NEW.InsertTime := OLD.InsertTime;
        NEW.InsertUser := OLD.InsertUser;
        IF NEW.UpdateTime IS NOT DISTINCT FROM OLD.UpdateTime THEN
            NEW.UpdateTime := now();
        END IF;
        NEW.UpdateUser := session_user::citext;
    END IF;
    RETURN NEW;
END $$;
