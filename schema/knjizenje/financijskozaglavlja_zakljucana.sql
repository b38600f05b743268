-- Posted ("A"), closed ("Z") and cancelled ("S") vouchers keep their key, kind, number, date and
-- entity and are not deleted; an automatic one only by the transaction that opened it for its
-- deletion (FinancijskoZaglavljeOtvorenoZaBrisanje). Their status is changed only by a user who
-- may clear statuses (SmijePonistitiStatusTemeljnice), but for the storno's: a closed voucher
-- becomes "S" in the transaction that wrote its storno (FinancijskoStornoOveTransakcije).
CREATE OR REPLACE FUNCTION FinancijskoZaglavlja_zakljucana() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
    nova text;
BEGIN
    SELECT upper(s.Oznaka::text) INTO oznaka FROM FinancijskoStatusi s WHERE s.ID = OLD.StatusID;
    IF oznaka IS NULL OR oznaka NOT IN ('A', 'Z', 'S') THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        IF oznaka = 'A' AND FinancijskoZaglavljeOtvorenoZaBrisanje(OLD.ID) THEN
            RETURN OLD;
        END IF;
        RAISE EXCEPTION '%', CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može obrisati jer je nastala automatskim knjiženjem.'
                                          WHEN 'S' THEN 'Temeljnica se ne može obrisati jer je stornirana.'
                                          ELSE 'Temeljnica se ne može obrisati jer je zaključena.' END
            USING ERRCODE = 'P0001';
    END IF;
    IF NEW.ID IS DISTINCT FROM OLD.ID
       OR NEW.DokumentKnjizenjaID IS DISTINCT FROM OLD.DokumentKnjizenjaID OR NEW.Broj IS DISTINCT FROM OLD.Broj
       OR NEW.Datum IS DISTINCT FROM OLD.Datum OR NEW.RadnaOrganizacijaID IS DISTINCT FROM OLD.RadnaOrganizacijaID THEN
        RAISE EXCEPTION '%', CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem.'
                                          WHEN 'S' THEN 'Temeljnica se ne može mijenjati jer je stornirana.'
                                          ELSE 'Temeljnica se ne može mijenjati jer je zaključena.' END
            USING ERRCODE = 'P0001';
    END IF;
    IF NEW.StatusID IS DISTINCT FROM OLD.StatusID THEN
        SELECT upper(s.Oznaka::text) INTO nova FROM FinancijskoStatusi s WHERE s.ID = NEW.StatusID;
        IF NOT (oznaka = 'Z' AND nova IS NOT DISTINCT FROM 'S' AND FinancijskoStornoOveTransakcije(OLD.ID))
           AND NOT SmijePonistitiStatusTemeljnice() THEN
            RAISE EXCEPTION 'Nemate potrebna prava.' USING ERRCODE = '42501';
        END IF;
    END IF;
    RETURN NEW;
END $$;
