-- Whether the session user is a cashier (`DrzanjeDokumenata`): he holds "POS blagajna" /
-- "Pristup" and no right of any module that works on sales and stock documents. The owner and his
-- members never are.
CREATE OR REPLACE FUNCTION welmo_putevi.SamoBlagajnik() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT coalesce(welmo_putevi.DrzanjeDokumenata() = 'blagajnik', false)
$$;
