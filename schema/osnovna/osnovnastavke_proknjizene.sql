-- A card line posted to the general ledger (it carries its voucher) stays as the voucher shows
-- it: it is neither deleted nor changed in what the voucher holds, but by the deletion of its
-- date's depreciation, which deletes the voucher in the same transaction.
CREATE OR REPLACE FUNCTION OsnovnaStavke_proknjizene() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF FinancijskoZaglavljeOtvorenoZaBrisanje(OLD.FinancijskoZaglavljeID) THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'UPDATE'
       AND (NEW.ZaglavljeID, NEW.Datum, NEW.DokumentID, NEW.KontoID, NEW.VeznaOznaka, NEW.PostotakAmortizacije,
            NEW.NabavniDugovniIznos, NEW.NabavniPotrazniIznos, NEW.IspravakDugovniIznos, NEW.IspravakPotrazniIznos,
            NEW.FinancijskoZaglavljeID)
           IS NOT DISTINCT FROM
           (OLD.ZaglavljeID, OLD.Datum, OLD.DokumentID, OLD.KontoID, OLD.VeznaOznaka, OLD.PostotakAmortizacije,
            OLD.NabavniDugovniIznos, OLD.NabavniPotrazniIznos, OLD.IspravakDugovniIznos, OLD.IspravakPotrazniIznos,
            OLD.FinancijskoZaglavljeID) THEN
        RETURN NEW;
    END IF;
    RAISE EXCEPTION '%', 'Stavka je proknjižena u glavnu knjigu. Obrišite je brisanjem amortizacije na datum '
                         || to_char(OLD.Datum, 'DD.MM.YYYY') || '.'
        USING ERRCODE = 'P0001';
END $$;
