-- Every path that writes a component (the bill editor, a copy, an import) meets the same refusal.
CREATE OR REPLACE FUNCTION trgProizvodnjaSastavniceStavkeKrug() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    krug text;
BEGIN
    IF NEW.RobaID IS NULL THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'UPDATE' AND NEW.RobaID IS NOT DISTINCT FROM OLD.RobaID
       AND NEW.ZaglavljeID IS NOT DISTINCT FROM OLD.ZaglavljeID THEN
        RETURN NEW;
    END IF;
    -- One writer of components at a time, so that two workstations cannot each add half of a circle;
    -- the check after the lock sees what the other one committed.
    PERFORM pg_advisory_xact_lock(hashtext('ProizvodnjaSastavniceStavke.Krug'));
    SELECT ProizvodnjaKrugSastavnice(NEW.RobaID, z.ProizvodID) INTO krug
    FROM ProizvodnjaSastavniceZaglavlja z WHERE z.ID = NEW.ZaglavljeID;
    IF krug IS NOT NULL THEN
        RAISE EXCEPTION 'Sastavnica ne smije biti kružna: %.', krug USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END
$$;
