-- Whether the calling transaction of this backend opened the change of payment (4870) for the
-- sales document itself (an issued sales receipt's tips) or for a till receipt booked into it (the
-- till's day document, whose payment split and tips move with its receipts').
CREATE OR REPLACE FUNCTION welmo_putevi.PlacanjeDokumentaOtvoreno(kljuc uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniDokumenti o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND o.Put = 'promjena_placanja_racuna'
                      AND (o.Kljuc = PlacanjeDokumentaOtvoreno.kljuc
                           OR EXISTS (SELECT 1 FROM public.POSBlagajnaZaglavlja r
                                       WHERE r.ID = o.Kljuc
                                         AND r.GeneriranFakturiranjeZaglavljaID = PlacanjeDokumentaOtvoreno.kljuc)))
$$;
