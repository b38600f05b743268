-- Whether the path's run may name the key (1585, 1588, 4870), the till's booking bounded by the till day.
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
    WHEN 'preracun_zbog_korekcije' THEN
        -- A document the recalculation selects: open or processed ("O"), not posted to the ledger.
        RETURN EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
                         LEFT JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
                        WHERE z.ID = kljuc AND (z.StatusKnjizenjaID IS NULL OR s.Oznaka = 'O'))
           AND NOT EXISTS (SELECT 1 FROM public.FakturiranjeFinancijsko f WHERE f.FakturiranjeZaglavljeID = kljuc);
    WHEN 'promjena_placanja_racuna' THEN
        -- An issued till or sales receipt of an amount to pay, not a storno (the sales receipt's
        -- tips, 5260).
        RETURN EXISTS (SELECT 1 FROM public.POSBlagajnaZaglavlja r
                        WHERE r.ID = kljuc AND coalesce(btrim(r.FisZastitniKodIzdavatelja::text), '') <> ''
                          AND coalesce(r.FisIznosUkupno, 0) > 0)
            OR EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja r
                        WHERE r.ID = kljuc AND coalesce(btrim(r.FisZastitniKodIzdavatelja::text), '') <> ''
                          AND coalesce(r.FisIznosUkupno, 0) > 0);
    ELSE
        RETURN true;
    END CASE;
END
$$;
