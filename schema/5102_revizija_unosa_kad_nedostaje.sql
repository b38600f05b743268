-- The audit stamps of a new voucher and item (`ledger_revizija`) are filled by the row trigger
-- only when the writer leaves one of them empty: a writer that gives all four (the automatic
-- posting, thousands of rows at once) gets the same row without a trigger call per row. A change
-- keeps its trigger as it was.
SELECT ZaSvakuKnjigu($T$
DROP TRIGGER IF EXISTS {P}Zaglavlja_revizija ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_revizija BEFORE UPDATE ON {P}Zaglavlja
    FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
DROP TRIGGER IF EXISTS {P}Zaglavlja_revizija_unosa ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_revizija_unosa BEFORE INSERT ON {P}Zaglavlja
    FOR EACH ROW WHEN (NEW.InsertTime IS NULL OR NEW.InsertUser IS NULL OR NEW.UpdateTime IS NULL OR NEW.UpdateUser IS NULL)
    EXECUTE FUNCTION ledger_revizija();
DROP TRIGGER IF EXISTS {P}Stavke_revizija ON {P}Stavke;
CREATE TRIGGER {P}Stavke_revizija BEFORE UPDATE ON {P}Stavke
    FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
DROP TRIGGER IF EXISTS {P}Stavke_revizija_unosa ON {P}Stavke;
CREATE TRIGGER {P}Stavke_revizija_unosa BEFORE INSERT ON {P}Stavke
    FOR EACH ROW WHEN (NEW.InsertTime IS NULL OR NEW.InsertUser IS NULL OR NEW.UpdateTime IS NULL OR NEW.UpdateUser IS NULL)
    EXECUTE FUNCTION ledger_revizija();
$T$);
