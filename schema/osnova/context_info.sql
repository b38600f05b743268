CREATE OR REPLACE FUNCTION context_info() RETURNS bytea
    LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(current_setting('welmo.context_info', true), '') = '' THEN NULL
                ELSE decode(current_setting('welmo.context_info', true), 'hex') END $$;
