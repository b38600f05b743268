-- The hold on a closed document's lines (1504, 1541, 1586), a cancelled one's and its storno's.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeZakljucanDokument() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
    zaglavlje uuid;
    vlasnik boolean;
BEGIN
    -- A line that stays in its document asks about that document once.
    FOREACH zaglavlje IN ARRAY CASE WHEN TG_OP = 'INSERT' THEN ARRAY[NEW.ZaglavljeID]
                                    WHEN TG_OP = 'DELETE' OR OLD.ZaglavljeID IS NOT DISTINCT FROM NEW.ZaglavljeID
                                        THEN ARRAY[OLD.ZaglavljeID]
                                    ELSE ARRAY[OLD.ZaglavljeID, NEW.ZaglavljeID] END
    LOOP
        SELECT s.Oznaka::text INTO oznaka
          FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s ON s.ID = h.StatusKnjizenjaID
         WHERE h.ID = zaglavlje;
        -- A document without a status, or in one that leaves its lines open, is not held: the
        -- questions below (the owner, the paths, the columns of both rows) are asked only of the
        -- others, not of every line saved in an open document.
        CONTINUE WHEN coalesce(oznaka NOT IN ('Z', 'K', 'O', 'F', 'A', 'S'), true);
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
        FOREACH zaglavlje IN ARRAY CASE WHEN TG_OP = 'DELETE'
                                             OR OLD.ZaglavljeID IS NOT DISTINCT FROM NEW.ZaglavljeID
                                            THEN ARRAY[OLD.ZaglavljeID]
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
