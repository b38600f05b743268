-- A till's booking writes the day's sales document only while the till day it belongs to is
-- open: once the closing of a till that books into it has marked its day
-- (`POSBlagajnaStatusiBlagajne.Zakljucena`), or the cash-sales register of its document kind has
-- closed that day (`FakturiranjeStatusiBlagajne.Zakljucena`), the document is the booking's no
-- more. A till books into the document when a receipt of the till is booked into it, or when the
-- document is of the till's default kind; by kind alone the document is bound once every till of
-- the unit that books that kind has closed the day, so that a second till still selling keeps
-- booking into it. A day without a closed status row is open, as the receipt issue takes it.

CREATE OR REPLACE FUNCTION welmo_putevi.DanBlagajneOtvoren(kljuc uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT NOT EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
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
                        WHERE z.ID = DanBlagajneOtvoren.kljuc)
$$;
REVOKE ALL ON FUNCTION welmo_putevi.DanBlagajneOtvoren(uuid) FROM PUBLIC;

-- Whether the path's run may name the key (1585, 1588), the till's booking bounded by the till day.
CREATE OR REPLACE FUNCTION welmo_putevi.KljucPuta(put text, kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    CASE put
    WHEN 'knjizenje_racuna_blagajne' THEN
        RETURN (welmo_putevi.NovoZaglavlje(kljuc)
                OR EXISTS (SELECT 1 FROM welmo_putevi.DokumentiPuteva d WHERE d.Put = KljucPuta.put
                                                                        AND d.Kljuc = KljucPuta.kljuc))
           AND EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
                         JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
                        WHERE z.ID = kljuc AND s.Oznaka = 'Z' AND coalesce(z.FisJIR, '') = '')
           AND welmo_putevi.DanBlagajneOtvoren(kljuc);
    WHEN 'generiranje_zaduzenja' THEN
        RETURN welmo_putevi.NovoZaglavlje(kljuc)
            OR (EXISTS (SELECT 1 FROM welmo_putevi.DokumentiPuteva d WHERE d.Put = KljucPuta.put
                                                                     AND d.Kljuc = KljucPuta.kljuc)
                AND EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
                              JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
                             WHERE z.ID = kljuc AND s.Oznaka = 'A'));
    WHEN 'automatsko_zaduzenje' THEN
        RETURN welmo_putevi.NovoZaglavlje(kljuc)
            OR (EXISTS (SELECT 1 FROM welmo_putevi.DokumentiPuteva d WHERE d.Put = KljucPuta.put
                                                                     AND d.Kljuc = KljucPuta.kljuc)
                AND EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
                              JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
                             WHERE z.ID = kljuc AND s.Oznaka IN ('O', 'A')));
    WHEN 'storno_dokumenta' THEN
        -- The storno document takes back every goods item's quantities of its source.
        RETURN EXISTS (SELECT 1 FROM public.FakturiranjeZaglavljaReference r
                        WHERE r.TemeljniDokumentID = kljuc AND r.Storniranje = 1
                          AND r.RacunID IS DISTINCT FROM kljuc AND welmo_putevi.NovoZaglavlje(r.RacunID)
                          AND NOT EXISTS (SELECT 1 FROM public.FakturiranjeStavke s
                                           WHERE s.ZaglavljeID IN (kljuc, r.RacunID)
                                           GROUP BY s.RobaID
                                          HAVING sum(coalesce(s.UlaznaKolicina, 0)) <> 0
                                              OR sum(coalesce(s.IzlaznaKolicina, 0)) <> 0));
    ELSE
        RETURN true;
    END CASE;
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.KljucPuta(text, uuid) FROM PUBLIC;
