CREATE OR REPLACE FUNCTION FinancijskoZaglavlja_zakljucana() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
    nova text;
BEGIN
    SELECT upper(s.Oznaka::text) INTO oznaka FROM FinancijskoStatusi s WHERE s.ID = OLD.StatusID;
    IF oznaka IS NULL OR oznaka NOT IN ('A', 'Z') THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION '%', CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može obrisati jer je nastala automatskim knjiženjem.'
                                          ELSE 'Temeljnica se ne može obrisati jer je zaključena.' END
            USING ERRCODE = 'P0001';
    END IF;
    IF NEW.ID IS DISTINCT FROM OLD.ID
       OR NEW.DokumentKnjizenjaID IS DISTINCT FROM OLD.DokumentKnjizenjaID OR NEW.Broj IS DISTINCT FROM OLD.Broj
       OR NEW.Datum IS DISTINCT FROM OLD.Datum OR NEW.RadnaOrganizacijaID IS DISTINCT FROM OLD.RadnaOrganizacijaID THEN
        RAISE EXCEPTION '%', CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem.'
                                          ELSE 'Temeljnica se ne može mijenjati jer je zaključena.' END
            USING ERRCODE = 'P0001';
    END IF;
    IF NEW.StatusID IS DISTINCT FROM OLD.StatusID THEN
        SELECT upper(s.Oznaka::text) INTO nova FROM FinancijskoStatusi s WHERE s.ID = NEW.StatusID;
        IF NOT (oznaka = 'Z' AND nova IS NOT DISTINCT FROM 'S') AND NOT SmijePonistitiStatusTemeljnice() THEN
            RAISE EXCEPTION 'Nemate potrebna prava.' USING ERRCODE = '42501';
        END IF;
    END IF;
    RETURN NEW;
END $$;
