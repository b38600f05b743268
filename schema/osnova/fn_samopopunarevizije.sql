-- Whether a row's update only fills its empty audit columns UpdateTime and UpdateServer on a
-- connection that marks itself with the context information 0x011111 (the maintenance fill of
-- SchemaLift's page "Servis"). Such a fill is no change of the row: its audit trigger leaves the
-- values written instead of stamping the time of the fill and the connection's server over them.
-- Any other change, marked or not, is stamped as ever.
CREATE OR REPLACE FUNCTION fn_SamoPopunaRevizije(stari jsonb, novi jsonb) RETURNS boolean
    LANGUAGE sql STABLE AS $$
    SELECT context_info() IS NOT DISTINCT FROM '\x011111'::bytea
       AND (novi - 'updatetime' - 'updateserver') = (stari - 'updatetime' - 'updateserver')
       AND (coalesce(stari -> 'updatetime', 'null'::jsonb) = 'null'::jsonb
            OR novi -> 'updatetime' IS NOT DISTINCT FROM stari -> 'updatetime')
       AND (coalesce(stari -> 'updateserver', 'null'::jsonb) = 'null'::jsonb
            OR novi -> 'updateserver' IS NOT DISTINCT FROM stari -> 'updateserver') $$;
