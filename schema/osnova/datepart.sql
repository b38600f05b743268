-- weekday counts from Sunday = 1, as with the default first day of the week.
CREATE OR REPLACE FUNCTION datepart(part text, date timestamp) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE compat_datepart_name(part)
        WHEN 'weekday' THEN extract(dow FROM date)::integer + 1
        WHEN 'dayofyear' THEN extract(doy FROM date)::integer
        WHEN 'week' THEN ((extract(doy FROM date)::integer - 1
                          + extract(dow FROM date_trunc('year', date))::integer) / 7) + 1
        WHEN 'millisecond' THEN (extract(milliseconds FROM date)::integer % 1000)
        WHEN 'year' THEN extract(year FROM date)::integer
        WHEN 'quarter' THEN extract(quarter FROM date)::integer
        WHEN 'month' THEN extract(month FROM date)::integer
        WHEN 'day' THEN extract(day FROM date)::integer
        WHEN 'hour' THEN extract(hour FROM date)::integer
        WHEN 'minute' THEN extract(minute FROM date)::integer
        WHEN 'second' THEN floor(extract(second FROM date))::integer
    END $$;

CREATE OR REPLACE FUNCTION datepart(part text, date timestamptz) RETURNS integer
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT datepart(part, date::timestamp)';
