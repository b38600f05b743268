-- Whether the calling transaction of this backend inserted a sales or stock header ('dokument') or
-- a voucher of the general or the non-profit ledger ('temeljnica'): what a run that moves a closed
-- document to another held status writes with it (a generated or invoiced document, its posting).
CREATE OR REPLACE FUNCTION welmo_putevi.TransakcijaUnijela(sto text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT CASE sto
        WHEN 'dokument' THEN EXISTS (SELECT 1 FROM welmo_putevi.NovaZaglavlja o
                                      WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid())
        WHEN 'temeljnica' THEN EXISTS (SELECT 1 FROM knjizenje_oznake.NovaZaglavljaTransakcije n
                                        WHERE n.Transakcija = pg_current_xact_id())
        ELSE false END
$$;
