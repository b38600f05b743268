-- An issued till receipt keeps its number, date, place, total, discounts and storno link and is
-- not deleted (it is cancelled by a storno receipt); it keeps every other amount and payment too
-- (the credit, the deferral, the amount on a document, the amount paid, the amount due and the work
-- order's quantity, price and amount, 5260), which the till's closing adds up, and what places it
-- in a closing and in the VAT (the work order's product, the member of staff, the shift, the
-- document kind and the sales document it is booked into, 5342). Its protective code may be
-- made again until the fiscal service's identifier arrives, but not cleared; once the identifier is
-- there, both stay. Its payment split (the methods, the card and the method before a change)
-- changes only by the change of payment method reported to the tax administration, the owner's
-- routine `welmo_putevi.PromijeniNacinPlacanjaRacuna` that records the change with it (5340), never
-- by a program user's own write; its tips and the member of staff who receives them likewise only
-- by the tip entry's routine `welmo_putevi.UpisiNapojnicuRacuna` (5341), whatever path a user opened.
CREATE OR REPLACE FUNCTION trgPOSRacunIzdan() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    stari jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
    novi jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
    stupac text;
    placanje text[] := ARRAY['gotovina', 'kartice', 'cekovi', 'ostalo', 'karticaid', 'fisprethodninacinplacanja'];
    nagrade text[] := ARRAY['nagradagotovina', 'nagradakartice', 'nagradacek', 'nagradaostalo',
                             'nagradadjelatnikid'];
BEGIN
    IF TG_OP = 'INSERT' THEN
        NEW.IzdanUTransakciji := CASE WHEN DokumentIzdan(novi) THEN OvaTransakcija() END;
        RETURN NEW;
    END IF;
    IF TG_OP = 'UPDATE' THEN
        NEW.IzdanUTransakciji := CASE WHEN NOT DokumentIzdan(stari) AND DokumentIzdan(novi) THEN OvaTransakcija()
                                      ELSE OLD.IzdanUTransakciji END;
    END IF;
    IF NOT DokumentIzdan(stari) OR VlasnikTablice(TG_RELID) OR OLD.IzdanUTransakciji = OvaTransakcija() THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'Izdani račun se ne može obrisati (dopušteno je njegovo storniranje).' USING ERRCODE = 'P0001';
    END IF;
    stupac := PrviPromijenjeniStupac(stari, novi,
        ARRAY['broj', 'datum', 'radnaorganizacijaid', 'poslovnajedinicaid', 'posblagajnablagajnaid',
              'fisdatumvrijemeizdavanja', 'fisiznosukupno', 'popust1', 'popust2', 'storniranozaglavljeid',
              'kredit', 'odgoda', 'iznosnadokument', 'uplata', 'iznosukupnopotrazuje', 'rnkolicina', 'rncijena',
              'rniznos', 'rnproizvodid', 'fakturiraid', 'posblagajnasmjenaid', 'dokumentfakturiranjaid',
              'generiranfakturiranjezaglavljaid']);
    IF stupac IS NULL AND NOT DokumentIzdan(novi) THEN
        stupac := 'fiszastitnikodizdavatelja';
    END IF;
    IF stupac IS NULL AND coalesce(btrim(OLD.FisJIR::text), '') <> '' THEN
        stupac := PrviPromijenjeniStupac(stari, novi, ARRAY['fiszastitnikodizdavatelja', 'fisjir']);
    END IF;
    IF stupac IS NOT NULL THEN
        RAISE EXCEPTION 'Izdani račun se ne može mijenjati (%).', stupac USING ERRCODE = 'P0001';
    END IF;
    stupac := PrviPromijenjeniStupac(stari, novi, placanje);
    IF stupac IS NOT NULL THEN
        RAISE EXCEPTION 'Način plaćanja izdanog računa mijenja se samo promjenom načina plaćanja u programu, '
                        'koja se prijavljuje Poreznoj upravi (%).', stupac
              USING ERRCODE = 'P0001';
    END IF;
    stupac := PrviPromijenjeniStupac(stari, novi, nagrade);
    IF stupac IS NOT NULL THEN
        RAISE EXCEPTION 'Način plaćanja i napojnica izdanog računa mijenjaju se samo promjenom načina plaćanja '
                        'ili unosom napojnice, koje se prijavljuju Poreznoj upravi (%).', stupac
              USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END
$$;
