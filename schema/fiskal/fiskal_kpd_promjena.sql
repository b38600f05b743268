-- The time, user and server of a row's last change.
CREATE OR REPLACE FUNCTION fiskal_kpd_promjena() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.UpdateTime := now();
    NEW.UpdateUser := session_user;
    NEW.UpdateServer := inet_server_addr()::text;
    RETURN NEW;
END $$;
