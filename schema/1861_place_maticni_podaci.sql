-- What an employee's payroll takes from his master data, shared by putting him into a run and by
-- the check that they have not changed since.
\i place/placapodacidjelatnika.sql
\i place/placapromjenamaticnihpodataka.sql
