-- In PL/pgSQL, so that its statement keeps its plan for the session: the till's booking asks it of
-- the day's document several times for every receipt, and a SQL function's body (not inlined, for
-- its owner's rights and search path) was planned again at every call, about a millisecond.
CREATE OR REPLACE FUNCTION welmo_putevi.DanBlagajneOtvoren(kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN NOT EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
                         JOIN public.POSBlagajnaStatusiBlagajne s
                           ON s.PoslovnaJedinicaID = z.PoslovnaJedinicaID
                          AND s.Datum >= date_trunc('day', z.Datum)
                          AND s.Datum < date_trunc('day', z.Datum) + interval '1 day'
                          AND s.Zakljucena = 1
                        WHERE z.ID = DanBlagajneOtvoren.kljuc
                          AND ((EXISTS (SELECT 1 FROM public.POSBlagajnaBlagajne b
                                         WHERE b.ID = s.POSBlagajnaID
                                           AND b.DefDokumentFakturiranjaID = z.DokumentFakturiranjaID)
                                -- by kind only once no other till of the unit booking that kind is still open that day
                                AND NOT EXISTS (SELECT 1 FROM public.POSBlagajnaBlagajne o
                                                 WHERE o.DefDokumentFakturiranjaID = z.DokumentFakturiranjaID
                                                   AND (o.PoslovnaJedinicaID = z.PoslovnaJedinicaID
                                                        OR EXISTS (SELECT 1 FROM public.POSBlagajnaStatusiBlagajne t
                                                                    WHERE t.POSBlagajnaID = o.ID
                                                                      AND t.PoslovnaJedinicaID = z.PoslovnaJedinicaID
                                                                      AND t.Datum >= date_trunc('day', z.Datum)
                                                                      AND t.Datum < date_trunc('day', z.Datum) + interval '1 day'))
                                                   AND NOT EXISTS (SELECT 1 FROM public.POSBlagajnaStatusiBlagajne t
                                                                    WHERE t.POSBlagajnaID = o.ID
                                                                      AND t.PoslovnaJedinicaID = z.PoslovnaJedinicaID
                                                                      AND t.Datum >= date_trunc('day', z.Datum)
                                                                      AND t.Datum < date_trunc('day', z.Datum) + interval '1 day'
                                                                      AND t.Zakljucena = 1)))
                               OR EXISTS (SELECT 1 FROM public.POSBlagajnaZaglavlja r
                                           WHERE r.RadnaOrganizacijaID = z.RadnaOrganizacijaID
                                             AND r.PoslovnaJedinicaID = s.PoslovnaJedinicaID
                                             AND r.POSBlagajnaBlagajnaID = s.POSBlagajnaID
                                             AND r.Datum >= date_trunc('day', z.Datum)
                                             AND r.Datum < date_trunc('day', z.Datum) + interval '1 day'
                                             AND r.GeneriranFakturiranjeZaglavljaID = z.ID)))
       AND NOT EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
                         JOIN public.FakturiranjeStatusiBlagajne g
                           ON g.PoslovnaJedinicaID = z.PoslovnaJedinicaID
                          AND g.DokumentID = z.DokumentFakturiranjaID
                          AND g.Datum >= date_trunc('day', z.Datum)
                          AND g.Datum < date_trunc('day', z.Datum) + interval '1 day'
                          AND g.Zakljucena = 1
                        WHERE z.ID = DanBlagajneOtvoren.kljuc);
END
$$;
