-- The number of part boundaries crossed between the two moments (datediff('day', a, b)).
CREATE OR REPLACE FUNCTION datediff(part text, startdate timestamp, enddate timestamp) RETURNS integer
    LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    p text := compat_datepart_name(part);
BEGIN
    RETURN CASE p
        WHEN 'year' THEN extract(year FROM enddate) - extract(year FROM startdate)
        WHEN 'quarter' THEN (extract(year FROM enddate) * 4 + extract(quarter FROM enddate))
                          - (extract(year FROM startdate) * 4 + extract(quarter FROM startdate))
        WHEN 'month' THEN (extract(year FROM enddate) * 12 + extract(month FROM enddate))
                        - (extract(year FROM startdate) * 12 + extract(month FROM startdate))
        WHEN 'day' THEN enddate::date - startdate::date
        WHEN 'dayofyear' THEN enddate::date - startdate::date
        WHEN 'week' THEN ((enddate::date - extract(dow FROM enddate)::integer)
                         - (startdate::date - extract(dow FROM startdate)::integer)) / 7
        WHEN 'hour' THEN floor(extract(epoch FROM date_trunc('hour', enddate)) / 3600)
                       - floor(extract(epoch FROM date_trunc('hour', startdate)) / 3600)
        WHEN 'minute' THEN floor(extract(epoch FROM date_trunc('minute', enddate)) / 60)
                         - floor(extract(epoch FROM date_trunc('minute', startdate)) / 60)
        WHEN 'second' THEN floor(extract(epoch FROM date_trunc('second', enddate)))
                         - floor(extract(epoch FROM date_trunc('second', startdate)))
        WHEN 'millisecond' THEN floor(extract(epoch FROM enddate) * 1000) - floor(extract(epoch FROM startdate) * 1000)
    END;
END $$;

CREATE OR REPLACE FUNCTION datediff(part text, startdate timestamptz, enddate timestamptz) RETURNS integer
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT datediff(part, startdate::timestamp, enddate::timestamp)';
