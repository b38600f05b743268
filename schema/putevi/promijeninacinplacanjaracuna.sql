-- The change of an issued till receipt's payment method, as the program makes it once the tax
-- administration approved the change (5340). It asks the caller's right of the change of payment
-- and a receipt the path may name (issued, of an amount to pay), not cancelled, its till day not
-- closed and its sales document not posted. The receipt's whole paid amount moves to the new
-- method (cash, card or other), the sales document it is booked into loses the receipt's old split
-- and gains the new one, and the change is recorded with what was reported (the method before it,
-- the new one, the card and the amount), the login and the time, in the same transaction. Program
-- users change the split only here: the receipt's hold refuses it on any other way. Its refusals
-- carry the state WP001, so the program tells them apart from a failed write and shows them as
-- they are.
CREATE OR REPLACE FUNCTION welmo_putevi.PromijeniNacinPlacanjaRacuna(racun uuid, prethodni text, novi text,
                                                                   kartica uuid) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    r record;
    iznos numeric;
    oznaka text;
BEGIN
    IF NOT welmo_putevi.SmijeNaPut('promjena_placanja_racuna') THEN
        RAISE EXCEPTION 'Nemate pravo promjene načina plaćanja izdanog računa.' USING ERRCODE = 'WP001';
    END IF;
    prethodni := upper(btrim(coalesce(prethodni, '')));
    novi := upper(btrim(coalesce(novi, '')));
    IF prethodni NOT IN ('G', 'K', 'O') OR novi NOT IN ('G', 'K', 'O') THEN
        RAISE EXCEPTION 'Način plaćanja izdanog računa mijenja se između gotovine (G), kartice (K) i ostalog (O).'
              USING ERRCODE = 'WP001';
    END IF;
    IF novi = 'K' AND kartica IS NULL THEN
        RAISE EXCEPTION 'Niste izabrali karticu za promjenu načina plaćanja.' USING ERRCODE = 'WP001';
    END IF;
    SELECT z.* INTO r FROM public.POSBlagajnaZaglavlja z WHERE z.ID = racun FOR UPDATE;
    IF NOT FOUND OR NOT welmo_putevi.KljucPuta('promjena_placanja_racuna', racun) THEN
        RAISE EXCEPTION 'Način plaćanja mijenja se samo izdanom računu blagajne s iznosom za uplatu.'
              USING ERRCODE = 'WP001';
    END IF;
    IF EXISTS (SELECT 1 FROM public.POSBlagajnaZaglavlja s WHERE s.StorniranoZaglavljeID = racun) THEN
        RAISE EXCEPTION 'Način plaćanja storniranog računa ne može se promijeniti.' USING ERRCODE = 'WP001';
    END IF;
    IF coalesce(r.Cekovi, 0) <> 0 THEN
        RAISE EXCEPTION 'Način plaćanja računa plaćenog čekom ne može se promijeniti. Račun stornirajte i izdajte novi.'
              USING ERRCODE = 'WP001';
    END IF;
    -- The till's closing holds the day's receipts as they were paid.
    IF EXISTS (SELECT 1 FROM public.POSBlagajnaStatusiBlagajne s
                WHERE s.PoslovnaJedinicaID = r.PoslovnaJedinicaID AND s.POSBlagajnaID = r.POSBlagajnaBlagajnaID
                  AND s.Datum >= date_trunc('day', r.Datum) AND s.Datum < date_trunc('day', r.Datum) + interval '1 day'
                  AND s.Zakljucena = 1) THEN
        RAISE EXCEPTION 'POS blagajna zaključena je na datum računa %.', to_char(r.Datum, 'DD.MM.YYYY.')
              USING ERRCODE = 'WP001';
    END IF;
    -- A posted sales document's voucher holds the payments it was written from.
    SELECT s.Oznaka::text INTO oznaka
      FROM public.FakturiranjeZaglavlja f JOIN public.StatusiKnjizenja s ON s.ID = f.StatusKnjizenjaID
     WHERE f.ID = r.GeneriranFakturiranjeZaglavljaID
       FOR UPDATE OF f;
    IF upper(btrim(coalesce(oznaka, ''))) = 'K' THEN
        RAISE EXCEPTION 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
              USING ERRCODE = 'WP001';
    END IF;
    -- The path opened for the receipt, as the holds of the documents it is booked into ask for
    -- it (the till's documents of a cashier: `DokumentBlagajne`).
    PERFORM welmo_putevi.OznaciPut('promjena_placanja_racuna', ARRAY[racun]);
    iznos := coalesce(r.Gotovina, 0) + coalesce(r.Kartice, 0) + coalesce(r.Ostalo, 0);
    UPDATE public.FakturiranjeZaglavlja f
       SET Gotovina = coalesce(f.Gotovina, 0) - coalesce(r.Gotovina, 0) + CASE WHEN novi = 'G' THEN iznos ELSE 0 END,
           Kartice = coalesce(f.Kartice, 0) - coalesce(r.Kartice, 0) + CASE WHEN novi = 'K' THEN iznos ELSE 0 END,
           Ostalo = coalesce(f.Ostalo, 0) - coalesce(r.Ostalo, 0) + CASE WHEN novi = 'O' THEN iznos ELSE 0 END
     WHERE f.ID = r.GeneriranFakturiranjeZaglavljaID;
    -- Away from a card the online payment check's marks go with it.
    UPDATE public.POSBlagajnaZaglavlja z
       SET Gotovina = CASE WHEN novi = 'G' THEN iznos ELSE 0 END,
           Kartice = CASE WHEN novi = 'K' THEN iznos ELSE 0 END,
           Ostalo = CASE WHEN novi = 'O' THEN iznos ELSE 0 END,
           KarticaID = CASE WHEN novi = 'K' THEN kartica END,
           IskljuciProvjeru = CASE WHEN novi = 'K' THEN z.IskljuciProvjeru END,
           StatusPlaceno = CASE WHEN novi = 'K' THEN z.StatusPlaceno END,
           FisPrethodniNacinPlacanja = prethodni
     WHERE z.ID = racun;
    INSERT INTO welmo_putevi.PromjeneNacinaPlacanja (ZaglavljeID, PrethodniNacinPlacanja, NoviNacinPlacanja,
                                                     KarticaID, Iznos)
    VALUES (racun, prethodni, novi, CASE WHEN novi = 'K' THEN kartica END, iznos);
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.PromijeniNacinPlacanjaRacuna(uuid, text, text, uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.PromijeniNacinPlacanjaRacuna(uuid, text, text, uuid) TO PUBLIC;
