-- The link rows of posted cash vouchers are held while their ledger voucher exists: deleting the
-- ledger voucher releases the cash vouchers (1481), deleting or moving the link alone does not.

\i blagajna/blagajnaveze_proknjizene.sql
DROP TRIGGER IF EXISTS BlagajnaFinancijsko_proknjizene ON BlagajnaFinancijsko;
CREATE TRIGGER BlagajnaFinancijsko_proknjizene BEFORE UPDATE OR DELETE ON BlagajnaFinancijsko
    FOR EACH ROW EXECUTE FUNCTION BlagajnaVeze_proknjizene();
DROP TRIGGER IF EXISTS BlagajnaNeprofitno_proknjizene ON BlagajnaNeprofitno;
CREATE TRIGGER BlagajnaNeprofitno_proknjizene BEFORE UPDATE OR DELETE ON BlagajnaNeprofitno
    FOR EACH ROW EXECUTE FUNCTION BlagajnaVeze_proknjizene();
