-- A payroll's deduction rows, made when the employee is put into a run and made anew with its
-- loan instalments on the entry.
\i place/placaobustavezaglavlja.sql
\i place/placaobustaveikrediti.sql
