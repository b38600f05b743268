-- Whether the payment split of a sales document may move by the amount given (half the sum of its
-- methods' changes, the paid amount kept whole) on the change of payment this transaction of the
-- backend opened: opened for the document itself (an issued sales receipt), any; opened for till
-- receipts booked into it (the till's day document), up to what those receipts were paid with,
-- so that a receipt's change moves no more of the day's cash than the receipt brought (5320).
CREATE OR REPLACE FUNCTION welmo_putevi.PomakPlacanjaOtvoren(kljuc uuid, pomak numeric) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniDokumenti o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND o.Put = 'promjena_placanja_racuna' AND o.Kljuc = PomakPlacanjaOtvoren.kljuc)
        OR PomakPlacanjaOtvoren.pomak <= (
            SELECT coalesce(sum(abs(coalesce(r.Gotovina, 0)) + abs(coalesce(r.Kartice, 0))
                                + abs(coalesce(r.Cekovi, 0)) + abs(coalesce(r.Ostalo, 0))), 0)
              FROM welmo_putevi.OtvoreniDokumenti o
              JOIN public.POSBlagajnaZaglavlja r ON r.ID = o.Kljuc
             WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
               AND o.Put = 'promjena_placanja_racuna'
               AND r.GeneriranFakturiranjeZaglavljaID = PomakPlacanjaOtvoren.kljuc)
$$;
