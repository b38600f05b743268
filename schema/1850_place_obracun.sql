-- Payroll calculation: the contribution rows of a payroll carry the name, the side (from the
-- pay or on it) and the lowest and highest base of their contribution as they held on the run's
-- day; the functions that put an employee into a run and calculate a run.
ALTER TABLE PlacaDoprinosiPrometna
    ADD COLUMN IF NOT EXISTS Naziv varchar(300), ADD COLUMN IF NOT EXISTS IzPlace kwbit,
    ADD COLUMN IF NOT EXISTS NajmanjaOsnovica numeric(19, 4), ADD COLUMN IF NOT EXISTS NajvecaOsnovica numeric(19, 4);

\i place/placaporezpogranicama.sql
\i place/placaizracunajzaglavlje.sql
\i place/placaizracunajobracun.sql
\i place/placadodajdjelatnika.sql
