-- A user's access level to the office registry is read from the level row his rights name, as it
-- stands: a level whose number is changed in its register holds at once for every user given it.
\i uredsko/uredskorazinadostupna.sql
