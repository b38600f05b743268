-- Whether a voucher is this transaction's own: inserted by it (`NovaZaglavljaTransakcije`), or,
-- in the general ledger, the voucher of a goods-received note's invoice that the note's posting
-- opened for it (`ZakljucanaZaglavljaTransakcije`).
-- Asked for every link a posting writes, at its commit: in PL/pgSQL its statement keeps its plan
-- for the session.
CREATE OR REPLACE FUNCTION welmo_putevi.TemeljnicaTransakcije(temeljnica uuid, financijsko boolean)
RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM knjizenje_oznake.NovaZaglavljaTransakcije n
                    WHERE n.Transakcija = pg_current_xact_id()
                      AND n.ZaglavljeID = TemeljnicaTransakcije.temeljnica)
        OR (TemeljnicaTransakcije.financijsko
            AND EXISTS (SELECT 1 FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
                         WHERE o.Transakcija = pg_current_xact_id()
                           AND o.ZaglavljeID = TemeljnicaTransakcije.temeljnica));
END
$$;
