-- Whether this transaction opened the automatic voucher for its deletion (a module that wrote
-- the voucher deletes it together with its own documents; see OsnovnaOtvoriTemeljnicuZaBrisanje).
CREATE OR REPLACE FUNCTION FinancijskoZaglavljeOtvorenoZaBrisanje(zaglavlje uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM knjizenje_oznake.BrisanjeZaglavljaTransakcije o
                    WHERE o.ZaglavljeID = zaglavlje AND o.Transakcija = pg_current_xact_id())
$$;
