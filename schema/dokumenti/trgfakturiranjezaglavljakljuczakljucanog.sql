-- A closed document keeps its key: under another key its lines and held columns would be asked
-- for the path of a document the run never named (a key of a new document, which runs open), and
-- what points to it without a foreign key would lose it. No run moves a header's key; the owner's
-- maintenance is not held.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaKljucZakljucanog() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NEW;
    END IF;
    SELECT s.Oznaka::text INTO oznaka FROM StatusiKnjizenja s WHERE s.ID = OLD.StatusKnjizenjaID;
    IF oznaka IN ('Z', 'K', 'O', 'F', 'A') THEN
        RAISE EXCEPTION '%', CASE oznaka
            WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
            WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
            WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
            WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
            ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
    END IF;
    RETURN NEW;
END $$;
