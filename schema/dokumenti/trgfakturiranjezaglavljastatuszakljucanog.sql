-- A closed document's status (1517, 1540, 5260); a recorded source keeps "S" off the status
-- control's path but for the runs' moves to a letter that holds. Between the letters that hold, a
-- closed document ("Z") moves on only with what the run that moves it writes: posted ("K") with its
-- posting's link, to a voucher the transaction inserted when it wrote the link (5320); invoiced,
-- processed or generated ("F", "O", "A") with a document made from it: the move is recorded and
-- judged at the commit and at every later change of what it stands on
-- (trgFakturiranjeZaglavljaIzlazakZakljucanog, 5330: a run may write its link after the status);
-- otherwise only on the status control's path. Back to closed and among the others it moves
-- freely, but to posted from any of them only with its posting (5320).
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaStatusZakljucanog() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    staro text;
    novo text;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NEW;
    END IF;
    SELECT s.Oznaka::text INTO staro FROM StatusiKnjizenja s WHERE s.ID = OLD.StatusKnjizenjaID;
    IF staro = 'S' THEN
        SELECT s.Oznaka::text INTO novo FROM StatusiKnjizenja s WHERE s.ID = NEW.StatusKnjizenjaID;
        IF novo IN ('K', 'O', 'F', 'A') OR NOT welmo_putevi.StorniranIzvor(OLD.ID)
           OR welmo_putevi.PutOtvoren('status_dokumenta'::text, OLD.ID) THEN
            RETURN NEW;
        END IF;
        RAISE EXCEPTION 'Dokument se ne može mijenjati jer je storniran.';
    END IF;
    IF staro IS NULL OR staro NOT IN ('Z', 'K', 'O', 'F', 'A') THEN
        RETURN NEW;
    END IF;
    SELECT s.Oznaka::text INTO novo FROM StatusiKnjizenja s WHERE s.ID = NEW.StatusKnjizenjaID;
    IF staro = 'Z' AND novo IN ('F', 'O', 'A') THEN
        PERFORM welmo_putevi.ZapisiIzlazakZakljucanog(OLD.ID);
        RETURN NEW;
    END IF;
    IF (novo IN ('Z', 'K', 'O', 'F', 'A')
        AND (novo <> 'K' OR welmo_putevi.KnjizenjeDokumenta(OLD.ID)))
       OR welmo_putevi.PutOtvoren('status_dokumenta'::text, OLD.ID)
       OR (novo = 'S' AND welmo_putevi.PutOtvoren('storno_dokumenta'::text, OLD.ID)) THEN
        RETURN NEW;
    END IF;
    RAISE EXCEPTION '%', CASE staro
        WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
        WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
        WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
        WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
        ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
END $$;
