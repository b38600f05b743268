-- Items written many at once (an automatic posting writes thousands in one statement): the checks
-- that the item rules made for every new item run once per statement over all the new items.
-- A new item whose writer gives its open amounts needs nothing of its account row by row; whether
-- its account is one that is posted to is checked for all the statement's items together. A new
-- item of a voucher that is posted automatically ("A") or closed ("Z") is refused, as before,
-- unless the transaction that inserted the header with that status adds it; the headers are looked at once each. The
-- rules and their messages are those of the ledger's own scripts; this script only moves the work
-- of an insert from the row to the statement. Changes and deletions keep their per-item checks.

\i knjige/stavke_konta_unosa.sql

DO $$
DECLARE
    p text;
    k text;
    predlozak text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        k := CASE p WHEN 'Financijsko' THEN 'KontniPlan' ELSE p || 'KontniPlan' END;
        predlozak := $T$
-- Named to run before the summary of the vouchers (triggers of one event run in name order).
DROP TRIGGER IF EXISTS {P}Stavke_a_konta_unosa ON {P}Stavke;
CREATE TRIGGER {P}Stavke_a_konta_unosa AFTER INSERT ON {P}Stavke REFERENCING NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_konta_unosa();
$T$;
        EXECUTE replace(replace(predlozak, '{P}', p), '{K}', k);
    END LOOP;
END $$;

\i knjizenje/financijskazaglavljaovetransakcije.sql
\i knjizenje/financijskostavke_zakljucane_unos.sql
DROP TRIGGER IF EXISTS FinancijskoStavke_zakljucane ON FinancijskoStavke;
CREATE TRIGGER FinancijskoStavke_zakljucane BEFORE UPDATE OR DELETE ON FinancijskoStavke
    FOR EACH ROW EXECUTE FUNCTION FinancijskoStavke_zakljucane();
DROP TRIGGER IF EXISTS FinancijskoStavke_a_zakljucane_unos ON FinancijskoStavke;
CREATE TRIGGER FinancijskoStavke_a_zakljucane_unos AFTER INSERT ON FinancijskoStavke REFERENCING NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION FinancijskoStavke_zakljucane_unos();
