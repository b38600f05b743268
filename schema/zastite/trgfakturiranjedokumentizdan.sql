-- A fiscalized sales document keeps its issue as an issued till receipt does: its protective
-- code may be made again until the fiscal service's identifier arrives, but not cleared; once
-- the identifier is there, both stay. Without that, clearing both codes made the document an
-- unissued one whose number, date and total could then be changed and the codes written back.
-- The program writes a code only where it has one and the identifier only where none is stored
-- yet; a document booked from till receipts takes the receipt's codes, which the receipt keeps.
-- The rest of the hold (0970, 1513) stays as it is, with its messages and exemptions.
CREATE OR REPLACE FUNCTION trgFakturiranjeDokumentIzdan() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    izdanStari boolean;
    izdanNovi boolean;
    oznaka text;
    stupac text;
BEGIN
    IF TG_OP <> 'DELETE' THEN
        izdanNovi := coalesce(btrim(NEW.FisZastitniKodIzdavatelja::text), '') <> ''
                     OR coalesce(btrim(NEW.FisJIR::text), '') <> '';
    END IF;
    IF TG_OP = 'INSERT' THEN
        NEW.IzdanUTransakciji := CASE WHEN izdanNovi THEN pg_current_xact_id()::text::bigint END;
        RETURN NEW;
    END IF;
    izdanStari := coalesce(btrim(OLD.FisZastitniKodIzdavatelja::text), '') <> ''
                  OR coalesce(btrim(OLD.FisJIR::text), '') <> '';
    IF TG_OP = 'UPDATE' THEN
        NEW.IzdanUTransakciji := CASE WHEN NOT izdanStari AND izdanNovi THEN pg_current_xact_id()::text::bigint
                                      ELSE OLD.IzdanUTransakciji END;
    END IF;
    IF OLD.IzdanUTransakciji = pg_current_xact_id()::text::bigint
       OR pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        IF izdanStari THEN
            RAISE EXCEPTION 'Fiskalizirani dokument se ne može obrisati (dopušteno je njegovo storniranje).'
                USING ERRCODE = 'P0001';
        END IF;
        SELECT s.Oznaka::text INTO oznaka FROM StatusiKnjizenja s WHERE s.ID = OLD.StatusKnjizenjaID;
        IF oznaka IN ('Z', 'K', 'O', 'F', 'A') THEN
            -- As its lines say it (trgFakturiranjeStavkeZakljucanDokument).
            RAISE EXCEPTION '%', CASE oznaka
                WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
                WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
                WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
                WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
                ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END
                USING ERRCODE = 'P0001';
        END IF;
        RETURN OLD;
    END IF;
    -- (The fiscal data of a document booked from till receipts are the receipt's, copied onto
    -- it; the receipt keeps them.)
    IF izdanStari THEN
        stupac := CASE WHEN NEW.Broj IS DISTINCT FROM OLD.Broj THEN 'broj'
                       WHEN NEW.Datum IS DISTINCT FROM OLD.Datum THEN 'datum'
                       WHEN NEW.RadnaOrganizacijaID IS DISTINCT FROM OLD.RadnaOrganizacijaID THEN 'radnaorganizacijaid'
                       WHEN NEW.PoslovnaJedinicaID IS DISTINCT FROM OLD.PoslovnaJedinicaID THEN 'poslovnajedinicaid'
                       WHEN NEW.DokumentFakturiranjaID IS DISTINCT FROM OLD.DokumentFakturiranjaID
                           THEN 'dokumentfakturiranjaid'
                       WHEN NEW.FisIznosUkupno IS DISTINCT FROM OLD.FisIznosUkupno THEN 'fisiznosukupno' END;
        -- The codes compared as the text they are (the columns ignore case, a code does not).
        IF stupac IS NULL AND NOT izdanNovi THEN
            stupac := CASE WHEN coalesce(btrim(OLD.FisZastitniKodIzdavatelja::text), '') <> ''
                           THEN 'fiszastitnikodizdavatelja' ELSE 'fisjir' END;
        END IF;
        IF stupac IS NULL AND coalesce(btrim(OLD.FisJIR::text), '') <> '' THEN
            stupac := CASE WHEN NEW.FisZastitniKodIzdavatelja::text IS DISTINCT FROM OLD.FisZastitniKodIzdavatelja::text
                               THEN 'fiszastitnikodizdavatelja'
                           WHEN NEW.FisJIR::text IS DISTINCT FROM OLD.FisJIR::text THEN 'fisjir' END;
        END IF;
        IF stupac IS NOT NULL THEN
            RAISE EXCEPTION 'Fiskalizirani dokument se ne može mijenjati (%).', stupac USING ERRCODE = 'P0001';
        END IF;
    END IF;
    RETURN NEW;
END
$$;
