-- Whether a sales or stock document (its entity, kind and key) is one the till books: a kind the
-- till books for the entity (`VrstaBlagajne`); a document the calling transaction inserted; one a
-- till's run opened its path for in it; or the sales document of a receipt whose payment the
-- transaction changes on its path.
-- PL/pgSQL, so that its statement keeps its plan for the session: the holds ask it for every row
-- they hold, and a SQL function's body is planned again in each transaction.
CREATE OR REPLACE FUNCTION welmo_putevi.DokumentBlagajne(ro uuid, vrsta uuid, kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN (SELECT welmo_putevi.VrstaBlagajne(ro, vrsta)
            OR welmo_putevi.NovoZaglavlje(kljuc)
            OR welmo_putevi.PutBlagajneOtvoren(kljuc)
            OR EXISTS (SELECT 1 FROM public.POSBlagajnaZaglavlja r
                        WHERE r.GeneriranFakturiranjeZaglavljaID = DokumentBlagajne.kljuc
                          AND welmo_putevi.PutOtvoren('promjena_placanja_racuna', r.ID)));
END
$$;
