-- An issued till receipt keeps its number, date, place, total, discounts and storno link and is
-- not deleted (it is cancelled by a storno receipt); its protective code may be made again
-- until the fiscal service's identifier arrives, but not cleared; once the identifier is there,
-- both stay.
CREATE OR REPLACE FUNCTION trgPOSRacunIzdan() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    stari jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
    novi jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
    stupac text;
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
              'fisdatumvrijemeizdavanja', 'fisiznosukupno', 'popust1', 'popust2', 'storniranozaglavljeid']);
    IF stupac IS NULL AND NOT DokumentIzdan(novi) THEN
        stupac := 'fiszastitnikodizdavatelja';
    END IF;
    IF stupac IS NULL AND coalesce(btrim(OLD.FisJIR::text), '') <> '' THEN
        stupac := PrviPromijenjeniStupac(stari, novi, ARRAY['fiszastitnikodizdavatelja', 'fisjir']);
    END IF;
    IF stupac IS NOT NULL THEN
        RAISE EXCEPTION 'Izdani račun se ne može mijenjati (%).', stupac USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END
$$;
