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

CREATE OR REPLACE FUNCTION convert(typename text, value timestamptz, style integer) RETURNS text
    LANGUAGE sql STABLE PARALLEL SAFE AS 'SELECT convert(typename, value::timestamp, style)';
