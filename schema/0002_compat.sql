-- Functions and views that let the SQL texts of the screens keep their familiar shape:
-- isnull, year/month/day, datediff/dateadd/datepart with the part as text, getdate,
-- newid, len, charindex, isnumeric, convert with the date styles 104 and 108, the
-- sysusers view (the database owner is "dbo" with uid 1), foreach_table in place of the
-- run-for-every-table procedure, and the context-info pair that triggers read.

CREATE OR REPLACE FUNCTION isnull(anycompatible, anycompatible) RETURNS anycompatible
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS 'SELECT coalesce($1, $2)';

CREATE OR REPLACE FUNCTION year(timestamp) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS 'SELECT extract(year FROM $1)::integer';
CREATE OR REPLACE FUNCTION month(timestamp) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS 'SELECT extract(month FROM $1)::integer';
CREATE OR REPLACE FUNCTION day(timestamp) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS 'SELECT extract(day FROM $1)::integer';

-- The part names and abbreviations of the date functions.
CREATE OR REPLACE FUNCTION compat_datepart_name(part text) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE lower(trim(part))
        WHEN 'year' THEN 'year' WHEN 'yy' THEN 'year' WHEN 'yyyy' THEN 'year'
        WHEN 'quarter' THEN 'quarter' WHEN 'qq' THEN 'quarter' WHEN 'q' THEN 'quarter'
        WHEN 'month' THEN 'month' WHEN 'mm' THEN 'month' WHEN 'm' THEN 'month'
        WHEN 'dayofyear' THEN 'dayofyear' WHEN 'dy' THEN 'dayofyear' WHEN 'y' THEN 'dayofyear'
        WHEN 'day' THEN 'day' WHEN 'dd' THEN 'day' WHEN 'd' THEN 'day'
        WHEN 'week' THEN 'week' WHEN 'wk' THEN 'week' WHEN 'ww' THEN 'week'
        WHEN 'weekday' THEN 'weekday' WHEN 'dw' THEN 'weekday'
        WHEN 'hour' THEN 'hour' WHEN 'hh' THEN 'hour'
        WHEN 'minute' THEN 'minute' WHEN 'mi' THEN 'minute' WHEN 'n' THEN 'minute'
        WHEN 'second' THEN 'second' WHEN 'ss' THEN 'second' WHEN 's' THEN 'second'
        WHEN 'millisecond' THEN 'millisecond' WHEN 'ms' THEN 'millisecond'
    END $$;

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

-- The moment of the call (not of the transaction's start).
CREATE OR REPLACE FUNCTION getdate() RETURNS timestamp
    LANGUAGE sql VOLATILE AS 'SELECT clock_timestamp()::timestamp';

CREATE OR REPLACE FUNCTION newid() RETURNS uuid
    LANGUAGE sql VOLATILE AS 'SELECT gen_random_uuid()';

-- Length without trailing blanks.
CREATE OR REPLACE FUNCTION len(text) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS 'SELECT length(rtrim($1, '' ''))';

-- 1-based place of the first occurrence (0 when none), without regard to case.
CREATE OR REPLACE FUNCTION charindex(needle text, haystack text) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS 'SELECT strpos(lower(haystack), lower(needle))';
CREATE OR REPLACE FUNCTION charindex(needle text, haystack text, start integer) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN strpos(lower(substr(haystack, greatest(start, 1))), lower(needle)) = 0 THEN 0
                ELSE strpos(lower(substr(haystack, greatest(start, 1))), lower(needle)) + greatest(start, 1) - 1 END $$;

-- 1 when the text reads as a number (sign, digits, one decimal point, exponent), else 0.
CREATE OR REPLACE FUNCTION isnumeric(text) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN $1 ~ '^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$' THEN 1 ELSE 0 END $$;

-- convert(type, value, style): style 104 dd.mm.yyyy, 108 hh:mi:ss, 120 yyyy-mm-dd hh:mi:ss,
-- 112 yyyymmdd, 103 dd/mm/yyyy; a length in the type name cuts the text.
CREATE OR REPLACE FUNCTION convert(typename text, value timestamp, style integer) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN substring(typename FROM '\((\d+)\)') IS NULL THEN t
                ELSE left(t, substring(typename FROM '\((\d+)\)')::integer) END
    FROM (SELECT CASE style
        WHEN 104 THEN to_char(value, 'DD.MM.YYYY')
        WHEN 4 THEN to_char(value, 'DD.MM.YY')
        WHEN 108 THEN to_char(value, 'HH24:MI:SS')
        WHEN 120 THEN to_char(value, 'YYYY-MM-DD HH24:MI:SS')
        WHEN 121 THEN to_char(value, 'YYYY-MM-DD HH24:MI:SS.MS')
        WHEN 112 THEN to_char(value, 'YYYYMMDD')
        WHEN 103 THEN to_char(value, 'DD/MM/YYYY')
        ELSE to_char(value, 'YYYY-MM-DD HH24:MI:SS')
    END AS t) s $$;

-- convert('datetime', '31.01.2024', 104): text in the style read as a moment.
CREATE OR REPLACE FUNCTION convert(typename text, value text, style integer) RETURNS timestamp
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE style
        WHEN 104 THEN to_timestamp(value, 'DD.MM.YYYY HH24:MI:SS')::timestamp
        WHEN 4 THEN to_timestamp(value, 'DD.MM.YY')::timestamp
        WHEN 108 THEN ('1900-01-01 ' || value)::timestamp
        WHEN 112 THEN to_timestamp(value, 'YYYYMMDD')::timestamp
        WHEN 103 THEN to_timestamp(value, 'DD/MM/YYYY HH24:MI:SS')::timestamp
        ELSE value::timestamp
    END $$;

-- The users of this database: every role that may log in and connect to it. The owner of
-- the database is "dbo" with uid 1; other users keep the number of their role, which
-- stays the same for as long as the role exists.
CREATE OR REPLACE VIEW sysusers AS
SELECT CASE WHEN r.oid = d.datdba THEN 1 ELSE r.oid::integer END AS uid,
       (CASE WHEN r.oid = d.datdba THEN 'dbo' ELSE r.rolname END)::citext AS name,
       r.rolname::citext AS login,
       r.oid::integer AS sid,
       1::smallint AS islogin,
       1::smallint AS issqluser,
       0::smallint AS issqlrole,
       1::smallint AS hasdbaccess
FROM pg_roles r
CROSS JOIN pg_database d
WHERE d.datname = current_database()
  AND r.rolcanlogin
  AND (r.oid = d.datdba OR has_database_privilege(r.oid, d.oid, 'CONNECT'))
  AND r.rolname NOT LIKE 'pg\_%';

-- Runs the command once for every ordinary table of the public schema with "?" replaced
-- by the table's quoted name; returns the number of tables.
CREATE OR REPLACE FUNCTION foreach_table(command text) RETURNS integer
    LANGUAGE plpgsql AS $$
DECLARE
    t record;
    n integer := 0;
BEGIN
    FOR t IN SELECT c.relname FROM pg_class c JOIN pg_namespace s ON s.oid = c.relnamespace
             WHERE c.relkind IN ('r', 'p') AND s.nspname = 'public' ORDER BY c.relname LOOP
        EXECUTE replace(command, '?', format('public.%I', t.relname));
        n := n + 1;
    END LOOP;
    RETURN n;
END $$;

-- The context information of the session: set by the program before a statement, read by
-- triggers. It lasts for the session (not just the transaction).
CREATE OR REPLACE FUNCTION set_context_info(info bytea) RETURNS void
    LANGUAGE sql VOLATILE AS $$
    SELECT set_config('welmo.context_info', encode(info, 'hex'), false) $$;
CREATE OR REPLACE FUNCTION context_info() RETURNS bytea
    LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(current_setting('welmo.context_info', true), '') = '' THEN NULL
                ELSE decode(current_setting('welmo.context_info', true), 'hex') END $$;

-- The same for moments with a time zone (now(), current_timestamp): read as the session's
-- local time, as the functions above read a timestamp.
CREATE OR REPLACE FUNCTION year(timestamptz) RETURNS integer
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT year($1::timestamp)';
CREATE OR REPLACE FUNCTION month(timestamptz) RETURNS integer
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT month($1::timestamp)';
CREATE OR REPLACE FUNCTION day(timestamptz) RETURNS integer
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT day($1::timestamp)';
CREATE OR REPLACE FUNCTION datediff(part text, startdate timestamptz, enddate timestamptz) RETURNS integer
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT datediff(part, startdate::timestamp, enddate::timestamp)';
CREATE OR REPLACE FUNCTION dateadd(part text, amount integer, date timestamptz) RETURNS timestamp
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT dateadd(part, amount, date::timestamp)';
CREATE OR REPLACE FUNCTION datepart(part text, date timestamptz) RETURNS integer
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT datepart(part, date::timestamp)';
CREATE OR REPLACE FUNCTION convert(typename text, value timestamptz, style integer) RETURNS text
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT convert(typename, value::timestamp, style)';
