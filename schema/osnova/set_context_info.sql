-- The context information of the session: set by the program before a statement, read by
-- triggers. It lasts for the session (not just the transaction).
CREATE OR REPLACE FUNCTION set_context_info(info bytea) RETURNS void
    LANGUAGE sql VOLATILE AS $$
    SELECT set_config('welmo.context_info', encode(info, 'hex'), false) $$;
