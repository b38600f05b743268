-- The partners in the order of their name and key: the ageing of analytic balances numbers them
-- so from this index instead of sorting its rows by the lowered name. The index on the name that
-- carried the key beside it (the register lists read their keys from it in name order) takes the
-- key into its order, so that it serves both.
DROP INDEX IF EXISTS PoslovniPartneri_Naziv1ID;
CREATE INDEX PoslovniPartneri_Naziv1ID ON PoslovniPartneri (Naziv1, ID);
