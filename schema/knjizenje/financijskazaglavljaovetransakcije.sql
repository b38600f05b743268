-- The vouchers among `zaglavlja` that this transaction inserted as posted or closed.
CREATE OR REPLACE FUNCTION FinancijskaZaglavljaOveTransakcije(zaglavlja uuid[]) RETURNS SETOF uuid
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT o.ZaglavljeID FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
     WHERE o.ZaglavljeID = ANY (zaglavlja) AND o.Transakcija = pg_current_xact_id()
$$;
