-- An issued till receipt keeps its number, date, place, total, discounts and storno link and is
-- not deleted (it is cancelled by a storno receipt); it keeps every other amount and payment too
-- (the credit, the deferral, the amount on a document, the amount paid, the amount due and the work
-- order's quantity and price, 5260), which the till's closing adds up. Its protective code may be
-- made again until the fiscal service's identifier arrives, but not cleared; once the identifier is
-- there, both stay. Its payment split and tips change only on the path that reports the change to
-- the tax administration (4870), which keeps the paid amount whole and takes no method below zero
-- (5320: a cash part made negative against cards took money out of the day's cash).
CREATE OR REPLACE FUNCTION trgPOSRacunIzdan() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    stari jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
    novi jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
    stupac text;
    placanje text[] := ARRAY['gotovina', 'kartice', 'cekovi', 'ostalo', 'karticaid', 'fisprethodninacinplacanja',
                             'nagradagotovina', 'nagradakartice', 'nagradacek', 'nagradaostalo'];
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
              'kredit', 'odgoda', 'iznosnadokument', 'uplata', 'iznosukupnopotrazuje', 'rnkolicina', 'rncijena']);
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
    IF stupac IS NOT NULL AND NOT welmo_putevi.PutOtvoren('promjena_placanja_racuna', OLD.ID) THEN
        RAISE EXCEPTION 'Način plaćanja i napojnica izdanog računa mijenjaju se samo promjenom načina plaćanja '
                        'ili unosom napojnice, koje se prijavljuju Poreznoj upravi (%).', stupac
              USING ERRCODE = 'P0001';
    END IF;
    IF stupac IS NOT NULL AND (coalesce(NEW.Gotovina, 0) + coalesce(NEW.Kartice, 0) + coalesce(NEW.Cekovi, 0)
                               + coalesce(NEW.Ostalo, 0) <> coalesce(OLD.Gotovina, 0) + coalesce(OLD.Kartice, 0)
                               + coalesce(OLD.Cekovi, 0) + coalesce(OLD.Ostalo, 0)
                               OR least(NEW.NagradaGotovina, NEW.NagradaKartice, NEW.NagradaCek, NEW.NagradaOstalo) < 0) THEN
        RAISE EXCEPTION 'Promjenom načina plaćanja iznos računa se ne mijenja, a napojnica nije negativna.'
              USING ERRCODE = 'P0001';
    END IF;
    IF stupac IS NOT NULL AND (coalesce(NEW.Gotovina, 0) < least(coalesce(OLD.Gotovina, 0), 0)
                               OR coalesce(NEW.Kartice, 0) < least(coalesce(OLD.Kartice, 0), 0)
                               OR coalesce(NEW.Cekovi, 0) < least(coalesce(OLD.Cekovi, 0), 0)
                               OR coalesce(NEW.Ostalo, 0) < least(coalesce(OLD.Ostalo, 0), 0)) THEN
        RAISE EXCEPTION 'Promjenom načina plaćanja nijedan način plaćanja računa ne postaje negativan.'
              USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END
$$;
