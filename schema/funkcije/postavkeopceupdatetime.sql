-- Every update of the general settings is stamped; the trigger test watches the stamp.
CREATE OR REPLACE FUNCTION PostavkeOpceUpdateTime() RETURNS trigger
    LANGUAGE plpgsql AS $$
BEGIN
    NEW.UpdateTime := clock_timestamp();
    RETURN NEW;
END $$;
