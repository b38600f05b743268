-- The recalculation for corrected prices, run by a user who may only open or look at the
-- documents modules, writes on its path only the prices it derives itself from the database:
-- beside a line's prices hanging together (`CijeneStavkeSuvisle`), the goods item's tax, the
-- price list's price and rebate by the recalculation's rule, and the planned purchase price, on
-- a line of a document the recalculation selects by its class (`welmo_putevi.CijenePreracuna`).
\i putevi/cijenepreracuna.sql
REVOKE ALL ON FUNCTION welmo_putevi.CijenePreracuna(jsonb, jsonb) FROM PUBLIC;
