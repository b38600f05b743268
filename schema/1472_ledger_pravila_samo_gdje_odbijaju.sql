-- The ledgers' row rules called only for the rows they can concern; the rules, their messages
-- and their functions stay as they are.
--
-- A posted ("A") or closed ("Z") voucher of the general ledger (1420, 1428) refuses a deletion and
-- a change of its key, kind, number, date, entity or status; the change of its summary that the
-- voucher's items make (sums, partner, cost centre, description) cannot be refused, so the
-- change's trigger fires only when one of the held columns changes and the deletion has a
-- trigger of its own.
DROP TRIGGER IF EXISTS FinancijskoZaglavlja_zakljucana ON FinancijskoZaglavlja;
CREATE TRIGGER FinancijskoZaglavlja_zakljucana BEFORE UPDATE ON FinancijskoZaglavlja
    FOR EACH ROW WHEN (OLD.StatusID IS NOT NULL
                       AND (OLD.ID, OLD.DokumentKnjizenjaID, OLD.Broj, OLD.Datum, OLD.RadnaOrganizacijaID, OLD.StatusID)
                           IS DISTINCT FROM
                           (NEW.ID, NEW.DokumentKnjizenjaID, NEW.Broj, NEW.Datum, NEW.RadnaOrganizacijaID, NEW.StatusID))
    EXECUTE FUNCTION FinancijskoZaglavlja_zakljucana();
DROP TRIGGER IF EXISTS FinancijskoZaglavlja_zakljucana_brisanje ON FinancijskoZaglavlja;
CREATE TRIGGER FinancijskoZaglavlja_zakljucana_brisanje BEFORE DELETE ON FinancijskoZaglavlja
    FOR EACH ROW WHEN (OLD.StatusID IS NOT NULL)
    EXECUTE FUNCTION FinancijskoZaglavlja_zakljucana();

-- A new item whose writer gives its open amounts (the postings, the journal) needs nothing of
-- the item rule row by row (1431: its account is checked with the statement's other items), so
-- the rule's insert trigger fires only for a new item without them; changes and deletions keep
-- the trigger as it was.
DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE format('DROP TRIGGER IF EXISTS %1$sStavke_pravila ON %1$sStavke', p);
        EXECUTE format('CREATE TRIGGER %1$sStavke_pravila BEFORE UPDATE OR DELETE ON %1$sStavke'
                       ' FOR EACH ROW EXECUTE FUNCTION %1$sStavke_pravila()', p);
        EXECUTE format('DROP TRIGGER IF EXISTS %1$sStavke_pravila_unosa ON %1$sStavke', p);
        EXECUTE format('CREATE TRIGGER %1$sStavke_pravila_unosa BEFORE INSERT ON %1$sStavke'
                       ' FOR EACH ROW WHEN (NEW.DugovniOtvoren IS NULL AND NEW.PotrazniOtvoren IS NULL)'
                       ' EXECUTE FUNCTION %1$sStavke_pravila()', p);
    END LOOP;
END $$;
