-- The till's temporary receipt tables are created by the sale screens at run time (one set
-- per receipt or per till). What they share lives here.

\i pos/postempstavkeupdatetime.sql
