-- The lines and held header columns of a cancelled document (1593): a recorded storno's source
-- that is "S" is held as a closed document is (the holds of 1586 otherwise as they were), and the
-- lines of its storno document keep the quantities that take the source's back: a line with a
-- quantity is not added, deleted, moved to another document or given another goods item or
-- quantity. The owner's maintenance is not held.

-- The hold on a closed document's lines (1504, 1541, 1586), a cancelled one's and its storno's.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeZakljucanDokument() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
    zaglavlje uuid;
    vlasnik boolean;
BEGIN
    FOREACH zaglavlje IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.ZaglavljeID]
                                          WHEN 'DELETE' THEN ARRAY[OLD.ZaglavljeID]
                                          ELSE ARRAY[OLD.ZaglavljeID, NEW.ZaglavljeID] END
    LOOP
        SELECT s.Oznaka::text INTO oznaka
          FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s ON s.ID = h.StatusKnjizenjaID
         WHERE h.ID = zaglavlje;
        IF (oznaka IN ('Z', 'K', 'O', 'F', 'A') OR (oznaka = 'S' AND welmo_putevi.StorniranIzvor(zaglavlje)))
           AND NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c
                                               WHERE c.oid = TG_RELID), 'MEMBER')
           AND NOT welmo_putevi.PutOtvoren(NULL::text, zaglavlje)
           AND NOT (TG_OP = 'UPDATE'
                    AND welmo_putevi.StupciOtvoreni('fakturiranjestavke', to_jsonb(OLD), to_jsonb(NEW),
                        ARRAY['zaglavljeid', 'robaid', 'ulaznakolicina', 'izlaznakolicina', 'ulaznacijena',
                              'ulaznirabatposto', 'ulaznacijenabezpdva', 'ulazniiznosbezpdva',
                              'ulaznanabavnacijena', 'ulaznanabavnacijenaiznos', 'izlaznacijena',
                              'izlaznirabatposto', 'izlazniiznos', 'prodajnacijenaspdvom',
                              'poreznadodanuvrijednostposto'])) THEN
            RAISE EXCEPTION '%', CASE oznaka
                WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
                WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
                WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
                WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
                WHEN 'S' THEN 'Dokument se ne može mijenjati jer je storniran.'
                ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
        END IF;
    END LOOP;
    -- A storno document's line with a quantity, or a change that moves one.
    IF (TG_OP = 'DELETE' AND (ISNULL(OLD.UlaznaKolicina, 0) <> 0 OR ISNULL(OLD.IzlaznaKolicina, 0) <> 0))
       OR (TG_OP = 'UPDATE'
           AND (OLD.ZaglavljeID, OLD.RobaID, OLD.UlaznaKolicina, OLD.IzlaznaKolicina)
               IS DISTINCT FROM (NEW.ZaglavljeID, NEW.RobaID, NEW.UlaznaKolicina, NEW.IzlaznaKolicina)
           AND (ISNULL(OLD.UlaznaKolicina, 0) <> 0 OR ISNULL(OLD.IzlaznaKolicina, 0) <> 0
                OR ISNULL(NEW.UlaznaKolicina, 0) <> 0 OR ISNULL(NEW.IzlaznaKolicina, 0) <> 0)) THEN
        vlasnik := pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER');
        FOREACH zaglavlje IN ARRAY CASE TG_OP WHEN 'DELETE' THEN ARRAY[OLD.ZaglavljeID]
                                              ELSE ARRAY[OLD.ZaglavljeID, NEW.ZaglavljeID] END
        LOOP
            IF NOT vlasnik AND welmo_putevi.StornoIzvora(zaglavlje) THEN
                RAISE EXCEPTION 'Storno dokument se ne može brisati ni mijenjati dok je dokument koji stornira '
                                'storniran.';
            END IF;
        END LOOP;
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;

-- New lines: none into a cancelled source that is "S", none with a quantity into its storno
-- document. A statement of its own beside the stock levels' (1590), each new lines' header asked
-- once.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeUnosStorno() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NULL;
    END IF;
    SELECT CASE WHEN u.kolicina AND welmo_putevi.StornoIzvora(u.ID) THEN 'storno' ELSE 'S' END INTO oznaka
      FROM (SELECT n.ZaglavljeID AS ID,
                   bool_or(ISNULL(n.UlaznaKolicina, 0) <> 0 OR ISNULL(n.IzlaznaKolicina, 0) <> 0) AS kolicina
              FROM novi n WHERE n.ZaglavljeID IS NOT NULL GROUP BY n.ZaglavljeID) u
     WHERE (u.kolicina AND welmo_putevi.StornoIzvora(u.ID))
        OR (EXISTS (SELECT 1 FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s ON s.ID = h.StatusKnjizenjaID
                     WHERE h.ID = u.ID AND s.Oznaka = 'S')
            AND welmo_putevi.StorniranIzvor(u.ID)
            AND NOT welmo_putevi.PutOtvoren(NULL::text, u.ID))
     LIMIT 1;
    IF oznaka = 'storno' THEN
        RAISE EXCEPTION 'Storno dokument se ne može brisati ni mijenjati dok je dokument koji stornira storniran.';
    ELSIF oznaka = 'S' THEN
        RAISE EXCEPTION 'Dokument se ne može mijenjati jer je storniran.';
    END IF;
    RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS trgFakturiranjeStavkeUnosStorno ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkeUnosStorno
    AFTER INSERT ON FakturiranjeStavke REFERENCING NEW TABLE AS novi
    FOR EACH STATEMENT EXECUTE FUNCTION trgFakturiranjeStavkeUnosStorno();

-- The hold on a closed stock or purchasing document's header (1505, 1541, 1586), a cancelled
-- one's too.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaZakljucanDokument() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    SELECT s.Oznaka::text INTO oznaka
      FROM StatusiKnjizenja s
      JOIN FakturiranjeDokumenti d ON d.ID = OLD.DokumentFakturiranjaID
      JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID
     WHERE s.ID = OLD.StatusKnjizenjaID
       AND (coalesce(k.Skladisno, 0) = 1 OR coalesce(k.Nabava, 0) = 1);
    IF (oznaka IN ('Z', 'K', 'O', 'F', 'A') OR (oznaka = 'S' AND welmo_putevi.StorniranIzvor(OLD.ID)))
       AND (TG_OP = 'DELETE'
            OR (OLD.DokumentFakturiranjaID, OLD.RadnaOrganizacijaID, OLD.PoslovnaJedinicaID, OLD.Broj, OLD.Datum,
                OLD.PoslovniPartnerID, OLD.UlazniDokumentID, OLD.UlazniDokumentBroj, OLD.UlazniDokumentDatum,
                OLD.URUkupniIznos, OLD.DatumDopreme, OLD.NacinDopremeID, OLD.MjestoTroskaID, OLD.NosiocTroskaID,
                OLD.FakturiraID, OLD.Opis, OLD.Napomena, OLD.Provizija, OLD.Popust1, OLD.Popust2)
               IS DISTINCT FROM
               (NEW.DokumentFakturiranjaID, NEW.RadnaOrganizacijaID, NEW.PoslovnaJedinicaID, NEW.Broj, NEW.Datum,
                NEW.PoslovniPartnerID, NEW.UlazniDokumentID, NEW.UlazniDokumentBroj, NEW.UlazniDokumentDatum,
                NEW.URUkupniIznos, NEW.DatumDopreme, NEW.NacinDopremeID, NEW.MjestoTroskaID, NEW.NosiocTroskaID,
                NEW.FakturiraID, NEW.Opis, NEW.Napomena, NEW.Provizija, NEW.Popust1, NEW.Popust2))
       AND NOT welmo_putevi.PutOtvoren(NULL::text, OLD.ID)
       AND NOT (TG_OP = 'UPDATE'
                AND welmo_putevi.StupciOtvoreni('fakturiranjezaglavlja', to_jsonb(OLD), to_jsonb(NEW),
                    ARRAY['dokumentfakturiranjaid', 'radnaorganizacijaid', 'poslovnajedinicaid', 'broj', 'datum',
                          'poslovnipartnerid', 'ulaznidokumentid', 'ulaznidokumentbroj', 'ulaznidokumentdatum',
                          'urukupniiznos', 'datumdopreme', 'nacindopremeid', 'mjestotroskaid', 'nosioctroskaid',
                          'fakturiraid', 'opis', 'napomena', 'provizija', 'popust1', 'popust2'])) THEN
        RAISE EXCEPTION '%', CASE oznaka
            WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
            WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
            WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
            WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
            WHEN 'S' THEN 'Dokument se ne može mijenjati jer je storniran.'
            ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
