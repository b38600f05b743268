-- The ledger a cash voucher is posted into ("financijsko", "neprofitno"), none when it is not.
CREATE OR REPLACE FUNCTION BlagajnaProknjizenaU(zaglavlje uuid) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM BlagajnaFinancijsko v WHERE v.BlagajnaZaglavljeID = zaglavlje)
                THEN 'financijsko'
                WHEN EXISTS (SELECT 1 FROM BlagajnaNeprofitno v WHERE v.BlagajnaZaglavljeID = zaglavlje)
                THEN 'neprofitno' END
$$;
