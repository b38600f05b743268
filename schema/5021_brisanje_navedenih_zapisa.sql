-- The registers of partners and articles refuse to delete a record that rows without a foreign
-- key still name; they ask which table names it.
\i administracija/zapiskojinavodizapis.sql
