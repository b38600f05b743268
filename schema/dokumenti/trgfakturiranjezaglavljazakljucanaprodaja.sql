-- A closed, posted, processed, invoiced or generated document of any kind (a sales document
-- among them, fiscalized or not) and a recorded source in "S" keep their number, date, entity,
-- business unit, kind and totals, as a fiscalized document keeps them (trgFakturiranjeDokumentIzdan);
-- the paths past the holds (1540, 1586) and the tables' owner excepted. The stock and purchasing
-- kinds keep their other header columns as well (trgFakturiranjeZaglavljaZakljucanDokument).
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaZakljucanaProdaja() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    oznaka text;
BEGIN
    -- The transaction that issues it writes its fiscal amounts (trgFakturiranjeDokumentIzdan,
    -- which fires first, holds it from then on).
    IF VlasnikTablice(TG_RELID) OR NEW.IzdanUTransakciji = pg_current_xact_id()::text::bigint THEN
        RETURN NEW;
    END IF;
    SELECT s.Oznaka::text INTO oznaka FROM StatusiKnjizenja s WHERE s.ID = OLD.StatusKnjizenjaID;
    IF NOT (oznaka IN ('Z', 'K', 'O', 'F', 'A') OR (oznaka = 'S' AND welmo_putevi.StorniranIzvor(OLD.ID)))
       OR welmo_putevi.PutOtvoren(NULL::text, OLD.ID)
       OR welmo_putevi.StupciOtvoreni('fakturiranjezaglavlja', to_jsonb(OLD), to_jsonb(NEW),
              ARRAY['broj', 'datum', 'radnaorganizacijaid', 'poslovnajedinicaid', 'dokumentfakturiranjaid',
                    'fisiznosukupno', 'popust1', 'popust2']) THEN
        RETURN NEW;
    END IF;
    RAISE EXCEPTION '%', CASE oznaka
        WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
        WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
        WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
        WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
        WHEN 'S' THEN 'Dokument se ne može mijenjati jer je storniran.'
        ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END
        USING ERRCODE = 'P0001';
END $$;
