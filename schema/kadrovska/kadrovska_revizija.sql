CREATE OR REPLACE FUNCTION kadrovska_revizija() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    posluzitelj citext := coalesce(host(inet_client_addr()), 'lokalno')::citext;
BEGIN
    IF TG_OP = 'UPDATE' AND fn_SamoPopunaRevizije(to_jsonb(OLD), to_jsonb(NEW)) THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'INSERT' THEN
        NEW.InsertTime := now();
        NEW.InsertUser := session_user::citext;
        NEW.UpdateTime := NULL;
        NEW.UpdateUser := NULL;
        IF to_jsonb(NEW) ? 'insertserver' THEN
            NEW := jsonb_populate_record(NEW, jsonb_build_object('insertserver', posluzitelj, 'updateserver', NULL));
        END IF;
    ELSE
        NEW.InsertTime := OLD.InsertTime;
        NEW.InsertUser := OLD.InsertUser;
        NEW.UpdateTime := now();
        NEW.UpdateUser := session_user::citext;
        IF to_jsonb(NEW) ? 'updateserver' THEN
            NEW := jsonb_populate_record(NEW, jsonb_build_object('insertserver', to_jsonb(OLD) -> 'insertserver',
                                                                 'updateserver', posluzitelj));
        END IF;
    END IF;
    RETURN NEW;
END $$;
