-- A closed voucher moved to cancelled ("S") by its storno keeps that storno to the end of the
-- transaction: at its commit the storno is still there, with the source's items negated
-- (FinancijskoStornoOveTransakcije), or the mover may clear statuses. A storno written, the
-- source cancelled and the storno then deleted or changed in the same transaction is refused.
\i knjizenje/financijskozaglavlja_storno_na_kraju.sql
DROP TRIGGER IF EXISTS FinancijskoZaglavlja_storno_na_kraju ON FinancijskoZaglavlja;
CREATE CONSTRAINT TRIGGER FinancijskoZaglavlja_storno_na_kraju
    AFTER UPDATE OF StatusID ON FinancijskoZaglavlja DEFERRABLE INITIALLY DEFERRED
    FOR EACH ROW WHEN (OLD.StatusID IS DISTINCT FROM NEW.StatusID)
    EXECUTE FUNCTION FinancijskoZaglavlja_storno_na_kraju();
