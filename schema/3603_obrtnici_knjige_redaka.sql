-- The craftsmen's books kept row by row: a posting document may number its vouchers by month
-- instead of by day (bank statements keep the number of the day).
ALTER TABLE ObrtniciDokumentiKnjizenja ADD COLUMN IF NOT EXISTS InitBrojDokumentaMjesecno kwbit;

\i obrtnici/v_obrtnicikarticaotvorenihstavaka.sql
