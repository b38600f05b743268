-- Posted ("A") and closed ("Z") vouchers, tightened:
-- * an item is added to such a voucher only by the transaction that inserted the voucher with
--   that status (an automatic posting). The insert leaves a mark, the voucher's key with the
--   transaction's id, in a schema program users cannot reach; touching the header in one's own
--   transaction no longer passes for writing it.
-- * the status of such a voucher is cleared (or changed) only by a user with the right
--   "Postavke" (Prava.Postavke) or by the owner; a closed voucher may still become cancelled
--   ("S") by its storno. The header's key stays as it is.

CREATE SCHEMA IF NOT EXISTS knjizenje_oznake;
REVOKE ALL ON SCHEMA knjizenje_oznake FROM PUBLIC;

CREATE TABLE IF NOT EXISTS knjizenje_oznake.ZakljucanaZaglavljaTransakcije (
    ZaglavljeID uuid NOT NULL,
    Transakcija xid8 NOT NULL,
    PRIMARY KEY (ZaglavljeID, Transakcija)
);
CREATE INDEX IF NOT EXISTS ZakljucanaZaglavljaTransakcije_Transakcija
    ON knjizenje_oznake.ZakljucanaZaglavljaTransakcije (Transakcija);

\i knjizenje/financijskozaglavlja_oznaci_zakljucanu.sql
DROP TRIGGER IF EXISTS FinancijskoZaglavlja_oznaci_zakljucanu ON FinancijskoZaglavlja;
CREATE TRIGGER FinancijskoZaglavlja_oznaci_zakljucanu AFTER INSERT ON FinancijskoZaglavlja
    REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION FinancijskoZaglavlja_oznaci_zakljucanu();

\i knjizenje/financijskozaglavljeovetransakcije.sql

\i knjizenje/smijeponistitistatustemeljnice.sql

