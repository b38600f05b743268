-- A user's access level to the office registry's information is set on the users screen through
-- its own function; the general rights' switch function no longer takes its two columns.
\i zastite/postavirazinupristupakorisnika.sql
