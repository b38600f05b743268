-- Whether this transaction inserted the voucher as posted or closed.
CREATE OR REPLACE FUNCTION FinancijskoZaglavljeOveTransakcije(zaglavlje uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
                    WHERE o.ZaglavljeID = zaglavlje AND o.Transakcija = pg_current_xact_id())
$$;
