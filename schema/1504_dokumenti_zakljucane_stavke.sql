-- A closed, posted, processed, invoiced or generated document keeps its lines: a program user
-- adds, removes or changes the goods, quantities and prices of its lines only while the
-- document is open. The columns the database and the purchase-price allocation keep
-- (StanjeNabavno, the issued purchase value) stay writable. A run that changes such a document
-- by its own rules says so for its transaction with set_config('welmo.dopusteni_put', '1', true);
-- the database owner's maintenance is not held.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeZakljucanDokument() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
    zaglavlje uuid;
BEGIN
    IF coalesce(current_setting('welmo.dopusteni_put', true), '') = '1' THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    FOREACH zaglavlje IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.ZaglavljeID]
                                          WHEN 'DELETE' THEN ARRAY[OLD.ZaglavljeID]
                                          ELSE ARRAY[OLD.ZaglavljeID, NEW.ZaglavljeID] END
    LOOP
        SELECT s.Oznaka::text INTO oznaka
          FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s ON s.ID = h.StatusKnjizenjaID
         WHERE h.ID = zaglavlje;
        IF oznaka IN ('Z', 'K', 'O', 'F', 'A')
           AND NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c
                                               WHERE c.oid = TG_RELID), 'MEMBER') THEN
            RAISE EXCEPTION '%', CASE oznaka
                WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
                WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
                WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
                WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
                ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
        END IF;
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;

DROP TRIGGER IF EXISTS trgFakturiranjeStavkeZakljucanDokument ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkeZakljucanDokument
    BEFORE INSERT OR DELETE OR UPDATE OF ZaglavljeID, RobaID, UlaznaKolicina, IzlaznaKolicina, UlaznaCijena,
        UlazniRabatPosto, UlaznaCijenaBezPDVa, UlazniIznosBezPDVa, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos,
        IzlaznaCijena, IzlazniRabatPosto, IzlazniIznos, ProdajnaCijenaSPDVom, PorezNaDodanuVrijednostPosto
    ON FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeStavkeZakljucanDokument();
