-- The holds of a sales or stock document header asked only where they can refuse, and without
-- turning the row into JSON.
--
-- The hold of a closed, posted, processed, invoiced or generated stock or purchasing document
-- (1505, its path read from 1515's mark) refuses a change of the held columns or a deletion; a
-- change of the status alone (closing, posting) or of the columns that move freely cannot be
-- refused, so the change's trigger now fires only when a held column changes, the comparison
-- made by the trigger's condition itself, and the deletion keeps a trigger of its own. The rule,
-- its messages and its exemptions are those of the function, which stays as it is.
DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZakljucanDokument ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZakljucanDokument
    BEFORE UPDATE ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL
                       AND (OLD.DokumentFakturiranjaID, OLD.RadnaOrganizacijaID, OLD.PoslovnaJedinicaID, OLD.Broj,
                            OLD.Datum, OLD.PoslovniPartnerID, OLD.UlazniDokumentID, OLD.UlazniDokumentBroj,
                            OLD.UlazniDokumentDatum, OLD.URUkupniIznos, OLD.DatumDopreme, OLD.NacinDopremeID,
                            OLD.MjestoTroskaID, OLD.NosiocTroskaID, OLD.FakturiraID, OLD.Opis, OLD.Napomena,
                            OLD.Provizija, OLD.Popust1, OLD.Popust2)
                           IS DISTINCT FROM
                           (NEW.DokumentFakturiranjaID, NEW.RadnaOrganizacijaID, NEW.PoslovnaJedinicaID, NEW.Broj,
                            NEW.Datum, NEW.PoslovniPartnerID, NEW.UlazniDokumentID, NEW.UlazniDokumentBroj,
                            NEW.UlazniDokumentDatum, NEW.URUkupniIznos, NEW.DatumDopreme, NEW.NacinDopremeID,
                            NEW.MjestoTroskaID, NEW.NosiocTroskaID, NEW.FakturiraID, NEW.Opis, NEW.Napomena,
                            NEW.Provizija, NEW.Popust1, NEW.Popust2))
    EXECUTE FUNCTION trgFakturiranjeZaglavljaZakljucanDokument();
DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZakljucanDokumentBrisanje ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZakljucanDokumentBrisanje
    BEFORE DELETE ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL)
    EXECUTE FUNCTION trgFakturiranjeZaglavljaZakljucanDokument();

-- The issue's hold (0970) compares the issued columns of the two rows directly instead of
-- turning both rows (some 140 columns) into JSON and asking helpers that each set their own
-- search path: whether a row is issued (a protective code or the fiscal identifier that is not
-- blank), whether the caller owns the table, the issuing transaction. The same refusals with the
-- same messages, the same first changed column named; an issued till receipt's hold keeps its
-- own function.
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
        IF stupac IS NOT NULL THEN
            RAISE EXCEPTION 'Fiskalizirani dokument se ne može mijenjati (%).', stupac USING ERRCODE = 'P0001';
        END IF;
    END IF;
    RETURN NEW;
END
$$;
