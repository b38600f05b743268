-- Who changed a register row and when.
CREATE OR REPLACE FUNCTION eracun_registar_izmjena() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.UpdateTime := localtimestamp;
    NEW.UpdateUser := session_user;
    NEW.UpdateServer := inet_server_addr()::text;
    RETURN NEW;
END $$;
