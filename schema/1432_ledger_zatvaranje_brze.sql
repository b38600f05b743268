-- Matching moves only the open amounts of items, and thousands of them at a time: the item
-- rules that look up the item's links and its voucher's status are asked first whether anything
-- but the open amounts (and the audit columns) changed, by comparing the row's text with the old
-- row's (the open amounts and audit columns taken from the old row); when nothing did, neither
-- lookup can refuse the change, so the row passes without them. The rules' answers are the same
-- as before for every change.
--
-- The general ledger's items had their (voucher, item number) index twice, under two names (the
-- automatic posting's script makes the second one again where it was dropped); every insert and
-- every change of open amounts wrote both. The one the other covers goes.

DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_indexes WHERE indexname = 'financijskostavke_rednibroj'
                  AND indexdef LIKE '%(zaglavljeid, rednibroj)')
       AND EXISTS (SELECT 1 FROM pg_indexes WHERE indexname = 'financijskostavke_zaglavlje'
                      AND (indexdef LIKE '%(zaglavljeid, rednibroj)' OR indexdef LIKE '%(zaglavljeid)')) THEN
        DROP INDEX FinancijskoStavke_Zaglavlje;
    END IF;
END $$;
