-- The time and user of a row's last change, as the registrations report shows them.
CREATE OR REPLACE FUNCTION fiskal_azuriraj_promjenu() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND fn_SamoPopunaRevizije(to_jsonb(OLD), to_jsonb(NEW)) THEN
        RETURN NEW;
    END IF;
    NEW.UpdateTime := now();
    NEW.UpdateUser := session_user;
    RETURN NEW;
END $$;
