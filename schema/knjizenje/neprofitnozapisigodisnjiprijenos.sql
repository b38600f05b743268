-- Records a non-profit year-end transfer's opening voucher (vrsta 1: the synthetic accounts, 2: the
-- analytic accounts) for its entity and year: only a voucher the calling transaction inserted,
-- once per entity, year and part (the unique index refuses a second run, whatever the numbers of
-- the vouchers have become). Program users cannot write the record otherwise; it goes with its
-- voucher.
CREATE OR REPLACE FUNCTION NeprofitnoZapisiGodisnjiPrijenos(zaglavlje uuid, vrsta integer) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF vrsta IS NULL OR vrsta NOT IN (1, 2) OR NOT EXISTS (
           SELECT 1 FROM NeprofitnoZaglavlja z
             JOIN knjizenje_oznake.NovaZaglavljaTransakcije o
               ON o.ZaglavljeID = z.ID AND o.Transakcija = pg_current_xact_id()
            WHERE z.ID = zaglavlje) THEN
        RAISE EXCEPTION 'Temeljnica nije temeljnica početnog stanja ovog prijenosa.' USING ERRCODE = '42501';
    END IF;
    INSERT INTO NeprofitnoGodisnjiPrijenosi (RadnaOrganizacijaID, Godina, Vrsta, ZaglavljeID)
    SELECT z.RadnaOrganizacijaID, z.Godina, vrsta, z.ID FROM NeprofitnoZaglavlja z WHERE z.ID = zaglavlje;
END
$$;
