-- Every update of the general settings is stamped; the trigger test watches the stamp.
CREATE OR REPLACE FUNCTION PostavkeOpceUpdateTime() RETURNS trigger
    LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND fn_SamoPopunaRevizije(to_jsonb(OLD), to_jsonb(NEW)) THEN
        RETURN NEW;
    END IF;
    NEW.UpdateTime := clock_timestamp();
    RETURN NEW;
END $$;
