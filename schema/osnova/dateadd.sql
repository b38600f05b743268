CREATE OR REPLACE FUNCTION dateadd(part text, amount integer, date timestamp) RETURNS timestamp
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT date + CASE compat_datepart_name(part)
        WHEN 'year' THEN make_interval(years => amount)
        WHEN 'quarter' THEN make_interval(months => amount * 3)
        WHEN 'month' THEN make_interval(months => amount)
        WHEN 'day' THEN make_interval(days => amount)
        WHEN 'dayofyear' THEN make_interval(days => amount)
        WHEN 'weekday' THEN make_interval(days => amount)
        WHEN 'week' THEN make_interval(weeks => amount)
        WHEN 'hour' THEN make_interval(hours => amount)
        WHEN 'minute' THEN make_interval(mins => amount)
        WHEN 'second' THEN make_interval(secs => amount)
        WHEN 'millisecond' THEN make_interval(secs => amount / 1000.0)
    END $$;

CREATE OR REPLACE FUNCTION dateadd(part text, amount integer, date timestamptz) RETURNS timestamp
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT dateadd(part, amount, date::timestamp)';
