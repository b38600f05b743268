-- The audit columns of a ledger row: the time and login of its insert and last change (a time
-- that the writer gives itself, as an import of rows does, stays).
CREATE OR REPLACE FUNCTION ledger_revizija() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        NEW.InsertTime := COALESCE(NEW.InsertTime, now());
        NEW.InsertUser := COALESCE(NEW.InsertUser, session_user::citext);
        NEW.UpdateTime := COALESCE(NEW.UpdateTime, NEW.InsertTime);
        NEW.UpdateUser := COALESCE(NEW.UpdateUser, NEW.InsertUser);
    ELSE
        NEW.InsertTime := OLD.InsertTime;
        NEW.InsertUser := OLD.InsertUser;
        IF NEW.UpdateTime IS NOT DISTINCT FROM OLD.UpdateTime THEN
            NEW.UpdateTime := now();
            NEW.UpdateUser := session_user::citext;
        END IF;
    END IF;
    RETURN NEW;
END $$;
