-- Posting of payroll runs to the general ledger: a run remembers the voucher it was posted to,
-- so that it is never posted twice (the voucher deleted in the journal frees the run again);
-- the function that writes the voucher's items from the run's amounts and the user's rules.
ALTER TABLE PlacaObracunParametri
    ADD COLUMN IF NOT EXISTS FinancijskoZaglavljeID uuid REFERENCES FinancijskoZaglavlja (ID) ON DELETE SET NULL;

\i place/placaknjiziobracun.sql
