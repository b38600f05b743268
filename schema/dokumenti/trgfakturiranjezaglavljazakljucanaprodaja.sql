-- A closed, posted, processed, invoiced or generated document of any kind (a sales document
-- among them, fiscalized or not) and a recorded source in "S" keep their number, date, entity,
-- business unit, kind and every amount and payment of the header: the totals, the payment split
-- and its methods, the tips and their member of staff, the discounts and commission, the purchase and the received
-- invoice's amounts and the costs spread over the lines (5260), as a fiscalized document keeps its
-- fiscal data (trgFakturiranjeDokumentIzdan); the paths past the holds (1540, 1586) and the
-- tables' owner excepted. The tips and the payment split move only by the owner's routines that
-- record them: the tip entry's (5341) and a till receipt's change of payment method (5340); the
-- stored total is written again only as the lines give it. The stock and
-- purchasing kinds keep their other header columns as well (trgFakturiranjeZaglavljaZakljucanDokument).
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaZakljucanaProdaja() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    oznaka text;
    stari jsonb;
    novi jsonb;
    drzani text[] := ARRAY[
        'broj', 'datum', 'radnaorganizacijaid', 'poslovnajedinicaid', 'dokumentfakturiranjaid', 'fisiznosukupno',
        'popust1', 'popust2', 'iznosukupnopotrazuje', 'uplata', 'iznosnadokument', 'gotovina', 'kartice', 'cekovi',
        'ostalo', 'kredit', 'odgoda', 'karticaid', 'nacinplacanjaid', 'nacinplacanja', 'nagradagotovina',
        'nagradakartice', 'nagradacek', 'nagradaostalo', 'nagradadjelatnikid', 'provizija', 'nabavniiznos', 'urukupniiznos',
        'urukupniiznosustranojvaluti', 'urukupniiznostecaj', 'urukupniiznosvalutaid', 'urosnovica0',
        'urosnovica10', 'urosnovica22', 'urosnovica23', 'urpretporez10mso', 'urpretporez22mso',
        'urpretporez23mso', 'urpretporez10nmso', 'urpretporez22nmso', 'urpretporez23nmso', 'urneoporezivo',
        'urambalaza', 'urostalo', 'ttransportposto', 'ttransportcijena', 'ttransportiznos', 'tcarinaposto',
        'tcarinacijena', 'tcarinaiznos', 'tosiguranjeposto', 'tosiguranjecijena', 'tosiguranjeiznos',
        'tspedicijaposto', 'tspedicijacijena', 'tspedicijaiznos', 'ttrosarinaposto', 'ttrosarinacijena',
        'ttrosarinaiznos', 'tuslugeposto', 'tuslugecijena', 'tuslugeiznos', 'tinterniposto', 'tinternicijena',
        'tinterniiznos', 'tostaliposto', 'tostalicijena', 'tostaliiznos'];
BEGIN
    -- The transaction that issues it writes its fiscal amounts (trgFakturiranjeDokumentIzdan,
    -- which fires first, holds it from then on).
    IF VlasnikTablice(TG_RELID) OR NEW.IzdanUTransakciji = pg_current_xact_id()::text::bigint THEN
        RETURN NEW;
    END IF;
    SELECT s.Oznaka::text INTO oznaka FROM StatusiKnjizenja s WHERE s.ID = OLD.StatusKnjizenjaID;
    -- (The till's booking writes its day document on every receipt: its path is asked first.)
    IF NOT (oznaka IN ('Z', 'K', 'O', 'F', 'A') OR (oznaka = 'S' AND welmo_putevi.StorniranIzvor(OLD.ID)))
       OR welmo_putevi.PutOtvoren(NULL::text, OLD.ID) THEN
        RETURN NEW;
    END IF;
    stari := to_jsonb(OLD);
    novi := to_jsonb(NEW);
    IF welmo_putevi.StupciOtvoreni('fakturiranjezaglavlja', stari, novi, drzani) THEN
        RETURN NEW;
    END IF;
    -- The refresh of the stored total writes it as its lines give it (the lines are held too).
    IF NOT EXISTS (SELECT 1 FROM unnest(drzani) c
                    WHERE c <> 'iznosukupnopotrazuje' AND stari -> c IS DISTINCT FROM novi -> c)
       AND NEW.IznosUkupnoPotrazuje = (
           SELECT round(coalesce(sum(coalesce(l.IzlazniIznos, 0) * (1 - coalesce(l.Popust1, 0)::numeric / 100)
                                     * (1 - coalesce(l.Popust2, 0)::numeric / 100)
                                     * (1 - coalesce(l.Provizija, 0)::numeric / 100)), 0), 4)
             FROM FakturiranjeStavke l WHERE l.ZaglavljeID = OLD.ID) THEN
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
