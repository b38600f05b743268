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
    -- Another kind's header, or a status that leaves the document open, is not held: the paths
    -- and the columns of both rows are asked only of a held one.
    IF coalesce(oznaka NOT IN ('Z', 'K', 'O', 'F', 'A', 'S'), true) THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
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
