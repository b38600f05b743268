-- The general-ledger voucher of a depreciation posting is an automatic one ("A"), one per book:
-- the ledger does not let it be changed or deleted by hand, and its card lines go only with it,
-- through the deletion of the date's depreciation, which opens the voucher for its own
-- transaction. Negative depreciation rates are refused.

CREATE TABLE IF NOT EXISTS knjizenje_oznake.BrisanjeZaglavljaTransakcije (
    ZaglavljeID uuid NOT NULL,
    Transakcija xid8 NOT NULL,
    PRIMARY KEY (ZaglavljeID, Transakcija)
);
CREATE INDEX IF NOT EXISTS BrisanjeZaglavljaTransakcije_Transakcija
    ON knjizenje_oznake.BrisanjeZaglavljaTransakcije (Transakcija);

\i knjizenje/financijskozaglavljeotvorenozabrisanje.sql
\i knjizenje/financijskozaglavlja_zakljucana.sql
\i knjizenje/financijskostavke_zakljucane.sql

\i osnovna/osnovnaotvoritemeljnicuzabrisanje.sql
REVOKE ALL ON FUNCTION OsnovnaOtvoriTemeljnicuZaBrisanje(uuid) FROM PUBLIC;
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'welmo_program') THEN
        GRANT EXECUTE ON FUNCTION OsnovnaOtvoriTemeljnicuZaBrisanje(uuid) TO welmo_program;
    END IF;
END $$;

\i osnovna/osnovnastavke_proknjizene.sql
DROP TRIGGER IF EXISTS OsnovnaStavke_proknjizene ON OsnovnaStavke;
CREATE TRIGGER OsnovnaStavke_proknjizene BEFORE UPDATE OR DELETE ON OsnovnaStavke
    FOR EACH ROW WHEN (OLD.FinancijskoZaglavljeID IS NOT NULL)
    EXECUTE FUNCTION OsnovnaStavke_proknjizene();

ALTER TABLE OsnovnaStavke DROP CONSTRAINT IF EXISTS OsnovnaStavke_PostotakAmortizacije_nenegativan;
ALTER TABLE OsnovnaStavke ADD CONSTRAINT OsnovnaStavke_PostotakAmortizacije_nenegativan
    CHECK (PostotakAmortizacije >= 0);
ALTER TABLE OsnovnaObracunAmortizacije DROP CONSTRAINT IF EXISTS OsnovnaObracunAmortizacije_Stopa_nenegativna;
ALTER TABLE OsnovnaObracunAmortizacije ADD CONSTRAINT OsnovnaObracunAmortizacije_Stopa_nenegativna
    CHECK (Stopa >= 0);
