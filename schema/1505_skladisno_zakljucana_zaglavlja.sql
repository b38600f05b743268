-- A closed, posted, processed, invoiced or generated stock or purchasing document keeps its
-- header as it keeps its lines: a program user changes the kind, unit, number, date, partner,
-- accompanying document, delivery, cost centre, description and discounts of such a header, or
-- deletes it, only while the document is open. Its status moves freely (closing, posting,
-- processing, reserving, clearing the status are the documented paths), and so do the columns
-- the refresh of the header, fiscal numbering and the audit keep. A run that changes such a
-- header by its own rules (the renumbering of a year) says so for its transaction with
-- set_config('welmo.dopusteni_put', '1', true); the database owner's maintenance is not held.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaZakljucanDokument() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
BEGIN
    IF coalesce(current_setting('welmo.dopusteni_put', true), '') = '1'
       OR pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    SELECT s.Oznaka::text INTO oznaka
      FROM StatusiKnjizenja s
      JOIN FakturiranjeDokumenti d ON d.ID = OLD.DokumentFakturiranjaID
      JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID
     WHERE s.ID = OLD.StatusKnjizenjaID
       AND (coalesce(k.Skladisno, 0) = 1 OR coalesce(k.Nabava, 0) = 1);
    IF oznaka IN ('Z', 'K', 'O', 'F', 'A')
       AND (TG_OP = 'DELETE'
            OR (OLD.DokumentFakturiranjaID, OLD.RadnaOrganizacijaID, OLD.PoslovnaJedinicaID, OLD.Broj, OLD.Datum,
                OLD.PoslovniPartnerID, OLD.UlazniDokumentID, OLD.UlazniDokumentBroj, OLD.UlazniDokumentDatum,
                OLD.URUkupniIznos, OLD.DatumDopreme, OLD.NacinDopremeID, OLD.MjestoTroskaID, OLD.NosiocTroskaID,
                OLD.FakturiraID, OLD.Opis, OLD.Napomena, OLD.Provizija, OLD.Popust1, OLD.Popust2)
               IS DISTINCT FROM
               (NEW.DokumentFakturiranjaID, NEW.RadnaOrganizacijaID, NEW.PoslovnaJedinicaID, NEW.Broj, NEW.Datum,
                NEW.PoslovniPartnerID, NEW.UlazniDokumentID, NEW.UlazniDokumentBroj, NEW.UlazniDokumentDatum,
                NEW.URUkupniIznos, NEW.DatumDopreme, NEW.NacinDopremeID, NEW.MjestoTroskaID, NEW.NosiocTroskaID,
                NEW.FakturiraID, NEW.Opis, NEW.Napomena, NEW.Provizija, NEW.Popust1, NEW.Popust2)) THEN
        RAISE EXCEPTION '%', CASE oznaka
            WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
            WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
            WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
            WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
            ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZakljucanDokument ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZakljucanDokument
    BEFORE UPDATE OR DELETE ON FakturiranjeZaglavlja
    FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeZaglavljaZakljucanDokument();
