-- The most a row of the depreciation work table may depreciate: its book value at its start, and
-- no more than its identifier keeps after its lines up to the period's end less the rows before
-- it (a sale or write-off within the period leaves less). A rate changed in the grid recomputes
-- the amount within it.
ALTER TABLE OsnovnaObracunAmortizacije ADD COLUMN IF NOT EXISTS NajviseAmortizacije numeric(19, 4);
