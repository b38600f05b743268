-- A voucher posted automatically (status "A") or closed ("Z") is neither changed nor deleted,
-- whatever client writes: its header keeps its kind, number, date and entity and cannot be
-- deleted; its items keep everything but their open amounts (matching stays possible) and
-- cannot be deleted; no item is added, except in the transaction that wrote the header (an
-- automatic posting writes the header with its status and then its items). The documented
-- way out is clearing the status first ("Poništi status temeljnice").

-- What the rules read (the ledger's own scripts make them in full).
CREATE TABLE IF NOT EXISTS FinancijskoStatusi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoStatusi ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE FinancijskoZaglavlja ADD COLUMN IF NOT EXISTS StatusID uuid;
ALTER TABLE FinancijskoStavke ADD COLUMN IF NOT EXISTS ZaglavljeID uuid;

\i knjizenje/smijeponistitistatustemeljnice.sql
\i knjizenje/financijskozaglavlja_zakljucana.sql
DROP TRIGGER IF EXISTS FinancijskoZaglavlja_zakljucana ON FinancijskoZaglavlja;
CREATE TRIGGER FinancijskoZaglavlja_zakljucana BEFORE UPDATE OR DELETE ON FinancijskoZaglavlja
    FOR EACH ROW EXECUTE FUNCTION FinancijskoZaglavlja_zakljucana();

\i knjizenje/financijskozaglavljeovetransakcije.sql
\i knjizenje/financijskostavke_zakljucane.sql
DROP TRIGGER IF EXISTS FinancijskoStavke_zakljucane ON FinancijskoStavke;
CREATE TRIGGER FinancijskoStavke_zakljucane BEFORE INSERT OR UPDATE OR DELETE ON FinancijskoStavke
    FOR EACH ROW EXECUTE FUNCTION FinancijskoStavke_zakljucane();
