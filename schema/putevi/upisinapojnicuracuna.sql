-- The tip on an issued receipt of the till or of sales (5341), as the tip entry and the KEKS Pay
-- check write it before its report to the tax administration. It asks the caller's right of the
-- change of payment and a receipt the path may name (issued, of an amount to pay); a till receipt
-- not cancelled and of an open till day; and the sales document whose tips change (the sales
-- receipt itself, or the document a till receipt is booked into) not posted. It writes the tips
-- rounded to the cent (an amount not given keeps what the receipt holds; none below zero) and
-- the member of staff who receives them; a till receipt's tip for no member of staff, or one the
-- sales document keeps (`udokumentu`: a waiters' device's tip for the issuing waiter, 5343), moves
-- its sales document's tips by the change from what the receipt holds under its lock. The change is
-- recorded with the tips before and after, the login and the time, in the same transaction.
-- Program users change an issued receipt's tips only here (trgPOSRacunIzdan,
-- trgFakturiranjeZaglavljaZakljucanaProdaja); the refusals carry the state WP001.
CREATE OR REPLACE FUNCTION welmo_putevi.UpisiNapojnicuRacuna(racun uuid, napojnicagotovina numeric,
                                                            napojnicakartice numeric, napojnicacek numeric,
                                                            napojnicaostalo numeric, djelatnik uuid,
                                                            udokumentu boolean DEFAULT false)
    RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    r record;
    blagajne boolean := true;
    dokument uuid;
    oznaka text;
    g numeric;
    k numeric;
    c numeric;
    o numeric;
BEGIN
    IF NOT welmo_putevi.SmijeNaPut('promjena_placanja_racuna') THEN
        RAISE EXCEPTION 'Nemate pravo unosa napojnice izdanom računu.' USING ERRCODE = 'WP001';
    END IF;
    SELECT z.NagradaGotovina, z.NagradaKartice, z.NagradaCek, z.NagradaOstalo, z.Datum, z.PoslovnaJedinicaID,
           z.POSBlagajnaBlagajnaID, z.GeneriranFakturiranjeZaglavljaID AS Dokument
      INTO r FROM public.POSBlagajnaZaglavlja z WHERE z.ID = racun FOR UPDATE;
    IF NOT FOUND THEN
        blagajne := false;
        SELECT z.NagradaGotovina, z.NagradaKartice, z.NagradaCek, z.NagradaOstalo, z.Datum, z.PoslovnaJedinicaID,
               NULL::uuid AS POSBlagajnaBlagajnaID, z.ID AS Dokument
          INTO r FROM public.FakturiranjeZaglavlja z WHERE z.ID = racun FOR UPDATE;
    END IF;
    IF NOT FOUND OR NOT welmo_putevi.KljucPuta('promjena_placanja_racuna', racun) THEN
        RAISE EXCEPTION 'Napojnica se upisuje samo izdanom računu s iznosom za uplatu.' USING ERRCODE = 'WP001';
    END IF;
    IF least(napojnicagotovina, napojnicakartice, napojnicacek, napojnicaostalo) < 0 THEN
        RAISE EXCEPTION 'Napojnica izdanog računa ne može biti negativna.' USING ERRCODE = 'WP001';
    END IF;
    IF blagajne THEN
        IF EXISTS (SELECT 1 FROM public.POSBlagajnaZaglavlja s WHERE s.StorniranoZaglavljeID = racun) THEN
            RAISE EXCEPTION 'Napojnica se ne upisuje storniranom računu.' USING ERRCODE = 'WP001';
        END IF;
        -- The till's closing holds the day's tips as they were.
        IF EXISTS (SELECT 1 FROM public.POSBlagajnaStatusiBlagajne s
                    WHERE s.PoslovnaJedinicaID = r.PoslovnaJedinicaID AND s.POSBlagajnaID = r.POSBlagajnaBlagajnaID
                      AND s.Datum >= date_trunc('day', r.Datum) AND s.Datum < date_trunc('day', r.Datum) + interval '1 day'
                      AND s.Zakljucena = 1) THEN
            RAISE EXCEPTION 'POS blagajna zaključena je na datum računa %.', to_char(r.Datum, 'DD.MM.YYYY.')
                  USING ERRCODE = 'WP001';
        END IF;
    END IF;
    -- The sales document whose tips change: a posted one's voucher holds them.
    dokument := CASE WHEN NOT blagajne OR djelatnik IS NULL OR coalesce(udokumentu, false) THEN r.Dokument END;
    IF dokument IS NOT NULL THEN
        SELECT s.Oznaka::text INTO oznaka
          FROM public.FakturiranjeZaglavlja f JOIN public.StatusiKnjizenja s ON s.ID = f.StatusKnjizenjaID
         WHERE f.ID = dokument
           FOR UPDATE OF f;
        IF upper(btrim(coalesce(oznaka, ''))) = 'K' THEN
            RAISE EXCEPTION 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
                  USING ERRCODE = 'WP001';
        END IF;
    END IF;
    g := CASE WHEN napojnicagotovina IS NULL THEN r.NagradaGotovina ELSE round(napojnicagotovina, 2) END;
    k := CASE WHEN napojnicakartice IS NULL THEN r.NagradaKartice ELSE round(napojnicakartice, 2) END;
    c := CASE WHEN napojnicacek IS NULL THEN r.NagradaCek ELSE round(napojnicacek, 2) END;
    o := CASE WHEN napojnicaostalo IS NULL THEN r.NagradaOstalo ELSE round(napojnicaostalo, 2) END;
    -- The path opened for the receipt, as the holds of the documents it is booked into ask for
    -- it (the till's documents of a cashier: `DokumentBlagajne`).
    PERFORM welmo_putevi.OznaciPut('promjena_placanja_racuna', ARRAY[racun]);
    IF blagajne AND dokument IS NOT NULL THEN
        UPDATE public.FakturiranjeZaglavlja f
           SET NagradaGotovina = CASE WHEN napojnicagotovina IS NULL THEN f.NagradaGotovina
                                      ELSE coalesce(f.NagradaGotovina, 0) - coalesce(r.NagradaGotovina, 0) + g END,
               NagradaKartice = CASE WHEN napojnicakartice IS NULL THEN f.NagradaKartice
                                     ELSE coalesce(f.NagradaKartice, 0) - coalesce(r.NagradaKartice, 0) + k END,
               NagradaCek = CASE WHEN napojnicacek IS NULL THEN f.NagradaCek
                                 ELSE coalesce(f.NagradaCek, 0) - coalesce(r.NagradaCek, 0) + c END,
               NagradaOstalo = CASE WHEN napojnicaostalo IS NULL THEN f.NagradaOstalo
                                    ELSE coalesce(f.NagradaOstalo, 0) - coalesce(r.NagradaOstalo, 0) + o END
         WHERE f.ID = dokument;
        -- The document moves by the receipt's change, which the receipt's earlier tip may never
        -- have been part of (a member of staff's): it is never left below zero by it.
        IF EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja f WHERE f.ID = dokument
                      AND least(coalesce(f.NagradaGotovina, 0), coalesce(f.NagradaKartice, 0),
                                coalesce(f.NagradaCek, 0), coalesce(f.NagradaOstalo, 0)) < 0) THEN
            RAISE EXCEPTION 'Napojnica dokumenta u koji je račun knjižen ne može postati negativna.'
                  USING ERRCODE = 'WP001';
        END IF;
    END IF;
    IF blagajne THEN
        UPDATE public.POSBlagajnaZaglavlja z
           SET NagradaGotovina = g, NagradaKartice = k, NagradaCek = c, NagradaOstalo = o,
               NagradaDjelatnikID = djelatnik
         WHERE z.ID = racun;
    ELSE
        UPDATE public.FakturiranjeZaglavlja z
           SET NagradaGotovina = g, NagradaKartice = k, NagradaCek = c, NagradaOstalo = o,
               NagradaDjelatnikID = djelatnik
         WHERE z.ID = racun;
    END IF;
    INSERT INTO welmo_putevi.PromjeneNapojnica (ZaglavljeID, PrijeGotovina, PrijeKartice, PrijeCek, PrijeOstalo,
                                                Gotovina, Kartice, Cek, Ostalo, DjelatnikID)
    VALUES (racun, r.NagradaGotovina, r.NagradaKartice, r.NagradaCek, r.NagradaOstalo, g, k, c, o, djelatnik);
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.UpisiNapojnicuRacuna(uuid, numeric, numeric, numeric, numeric, uuid, boolean)
    FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.UpisiNapojnicuRacuna(uuid, numeric, numeric, numeric, numeric, uuid, boolean)
    TO PUBLIC;
