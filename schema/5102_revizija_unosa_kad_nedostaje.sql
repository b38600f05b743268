-- The audit stamps of a new voucher and item (`ledger_revizija`) are filled by the row trigger
-- unless the writer already gave both times and the session's own login in both user columns:
-- a writer that gives them so (the automatic posting, thousands of rows at once) gets the same
-- row without a trigger call per row, and any other login given is replaced by the trigger. A
-- change keeps its trigger as it was.
SELECT ZaSvakuKnjigu($T$
DROP TRIGGER IF EXISTS {P}Zaglavlja_revizija ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_revizija BEFORE UPDATE ON {P}Zaglavlja
    FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
DROP TRIGGER IF EXISTS {P}Zaglavlja_revizija_unosa ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_revizija_unosa BEFORE INSERT ON {P}Zaglavlja
    FOR EACH ROW WHEN (NEW.InsertTime IS NULL OR NEW.UpdateTime IS NULL
                       OR NEW.InsertUser::text IS DISTINCT FROM session_user::text
                       OR NEW.UpdateUser::text IS DISTINCT FROM session_user::text)
    EXECUTE FUNCTION ledger_revizija();
DROP TRIGGER IF EXISTS {P}Stavke_revizija ON {P}Stavke;
CREATE TRIGGER {P}Stavke_revizija BEFORE UPDATE ON {P}Stavke
    FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
DROP TRIGGER IF EXISTS {P}Stavke_revizija_unosa ON {P}Stavke;
CREATE TRIGGER {P}Stavke_revizija_unosa BEFORE INSERT ON {P}Stavke
    FOR EACH ROW WHEN (NEW.InsertTime IS NULL OR NEW.UpdateTime IS NULL
                       OR NEW.InsertUser::text IS DISTINCT FROM session_user::text
                       OR NEW.UpdateUser::text IS DISTINCT FROM session_user::text)
    EXECUTE FUNCTION ledger_revizija();
$T$);
