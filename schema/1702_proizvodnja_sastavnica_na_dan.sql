-- The one rule of the bill of materials in force on a day.
\i proizvodnja/proizvodnjasastavnicanadan.sql
