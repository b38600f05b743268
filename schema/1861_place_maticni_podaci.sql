-- What an employee's payroll takes from his master data, shared by putting him into a run and by
-- the check that they have not changed since; his hourly average of the months before, shared by
-- the line calculation and its warning of no hours.
\i place/placapodacidjelatnika.sql
\i place/placapromjenamaticnihpodataka.sql
\i place/placaprosjekdjelatnika.sql
