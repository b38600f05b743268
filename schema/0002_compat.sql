-- Functions and views that let the SQL texts of the screens keep their familiar shape:
-- isnull, year/month/day, datediff/dateadd/datepart with the part as text, getdate,
-- newid, len, charindex, isnumeric, convert with the date styles 104 and 108, the
-- sysusers view (the database owner is "dbo" with uid 1), foreach_table in place of the
-- run-for-every-table procedure, and the context-info pair that triggers read.

\i osnova/isnull.sql

\i osnova/year.sql
\i osnova/month.sql
\i osnova/day.sql

\i osnova/compat_datepart_name.sql

\i osnova/datediff.sql

\i osnova/dateadd.sql

\i osnova/datepart.sql

\i osnova/getdate.sql

\i osnova/newid.sql

\i osnova/len.sql

\i osnova/charindex.sql

\i osnova/isnumeric.sql

\i osnova/convert.sql

\i osnova/sysusers.sql

\i osnova/foreach_table.sql

\i osnova/set_context_info.sql
\i osnova/context_info.sql
\i osnova/fn_samopopunarevizije.sql

