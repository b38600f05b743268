-- Whether the session user is a cashier (`DrzanjeDokumenata`): he holds "POS blagajna" /
-- "Pristup" and no right of any module that works on sales and stock documents. The owner and his
-- members never are. (In PL/pgSQL: asked by the new headers' trigger of every save, a SQL body was
-- planned again at every call.)
CREATE OR REPLACE FUNCTION welmo_putevi.SamoBlagajnik() RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN coalesce(welmo_putevi.DrzanjeDokumenata() = 'blagajnik', false);
END
$$;
