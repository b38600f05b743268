-- Payroll calculation: a payroll's routine answers its header and contribution rows, which the
-- run's routine then writes for all its payrolls at once.
DROP FUNCTION IF EXISTS PlacaIzracunajZaglavlje(uuid, PlacaObracunParametri);
\i place/placaizracunajzaglavlje.sql
