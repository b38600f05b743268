-- The time, user and server of a row's last change.
CREATE OR REPLACE FUNCTION fiskal_kpd_promjena() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND fn_SamoPopunaRevizije(to_jsonb(OLD), to_jsonb(NEW)) THEN
        RETURN NEW;
    END IF;
    NEW.UpdateTime := now();
    NEW.UpdateUser := session_user;
    NEW.UpdateServer := inet_server_addr()::text;
    RETURN NEW;
END $$;
