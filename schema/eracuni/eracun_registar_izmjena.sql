-- Who changed a register row and when.
CREATE OR REPLACE FUNCTION eracun_registar_izmjena() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND fn_SamoPopunaRevizije(to_jsonb(OLD), to_jsonb(NEW)) THEN
        RETURN NEW;
    END IF;
    NEW.UpdateTime := localtimestamp;
    NEW.UpdateUser := session_user;
    NEW.UpdateServer := inet_server_addr()::text;
    RETURN NEW;
END $$;
