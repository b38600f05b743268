-- Whether a closed document is posted as the posting leaves it: a posting link names the document
-- (`FakturiranjeFinancijsko`, `FakturiranjeNeprofitno`), and a link this transaction wrote names a
-- voucher of its ledger this transaction inserted too (a link written before, which the posting's
-- repair marks, stands as it is), or the voucher of a goods-received note's invoice that the
-- note's posting opened for this transaction (OtvoriTemeljnicuRacunaZaPrijemniList: its stock part
-- joins that voucher). A voucher written beside the document, or a link of this transaction to
-- another older voucher, is no posting of it. A row's xmin of this transaction or of one
-- begun after it has an age of 0 or less (a statement's savepoint writes with a later xid).
-- The voucher carries at least one item: an empty voucher posts nothing. A link written before
-- stands only because a program user writes a link on the posting's own path alone
-- (trgFakturiranjeVezaSvojomTemeljnicom, 5374): to a voucher of that same transaction.
-- Asked for every header a posting moves to "K": in PL/pgSQL its statement keeps its plan for the
-- session, and each question of the transaction's marks looks up the one voucher by its key
-- (OFFSET 0 keeps the planner from reading every mark of the transaction into a hash for each
-- header instead, which made the status of 10,000 posted documents cost quadratic time).
CREATE OR REPLACE FUNCTION welmo_putevi.KnjizenjeDokumenta(kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM public.FakturiranjeFinancijsko f
                    WHERE f.FakturiranjeZaglavljeID = KnjizenjeDokumenta.kljuc
                      AND EXISTS (SELECT 1 FROM public.FinancijskoStavke s
                                   WHERE s.ZaglavljeID = f.FinancijskoZaglavljeID)
                      AND (age(f.xmin) > 0
                           OR EXISTS (SELECT 1 FROM knjizenje_oznake.NovaZaglavljaTransakcije n
                                       WHERE n.Transakcija = pg_current_xact_id()
                                         AND n.ZaglavljeID = f.FinancijskoZaglavljeID OFFSET 0)
                           OR EXISTS (SELECT 1 FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
                                       WHERE o.Transakcija = pg_current_xact_id()
                                         AND o.ZaglavljeID = f.FinancijskoZaglavljeID OFFSET 0)))
        OR EXISTS (SELECT 1 FROM public.FakturiranjeNeprofitno f
                    WHERE f.FakturiranjeZaglavljeID = KnjizenjeDokumenta.kljuc
                      AND EXISTS (SELECT 1 FROM public.NeprofitnoStavke s
                                   WHERE s.ZaglavljeID = f.NeprofitnoZaglavljeID)
                      AND (age(f.xmin) > 0
                           OR EXISTS (SELECT 1 FROM knjizenje_oznake.NovaZaglavljaTransakcije n
                                       WHERE n.Transakcija = pg_current_xact_id()
                                         AND n.ZaglavljeID = f.NeprofitnoZaglavljeID OFFSET 0)));
END
$$;
