-- The VAT-book rows of a period whose return was produced are held through their vouchers too: an
-- item with a book row is not deleted or moved to another voucher, and a voucher with such items
-- is not deleted, nor its date or entity changed, while the period before or after the change is
-- recorded (`PDVPredaniObrasci`). Otherwise deleting the item would take its row with it (the
-- row's own hold finds no item then) and a moved date would carry the row out of the filed
-- period, or into it. A database without a recorded return of the ledger pays one lookup. The
-- tables' owner excepted.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Stavke_predanorazdoblje() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    staro {P}Zaglavlja%ROWTYPE;
    novo {P}Zaglavlja%ROWTYPE;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM PDVPredaniObrasci WHERE Knjigovodstvo = '{P}') OR VlasnikTablice(TG_RELID)
       OR (TG_OP = 'UPDATE' AND OLD.ZaglavljeID IS NOT DISTINCT FROM NEW.ZaglavljeID)
       OR NOT {P}KnjigaPDV_ima_redove(ARRAY[OLD.ID]) THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    SELECT * INTO staro FROM {P}Zaglavlja WHERE ID = OLD.ZaglavljeID;
    IF TG_OP = 'UPDATE' THEN
        SELECT * INTO novo FROM {P}Zaglavlja WHERE ID = NEW.ZaglavljeID;
    END IF;
    IF {P}KnjigaPDV_predanorazdoblje_datum(staro.RadnaOrganizacijaID, staro.Datum)
       OR (TG_OP = 'UPDATE' AND {P}KnjigaPDV_predanorazdoblje_datum(novo.RadnaOrganizacijaID, novo.Datum)) THEN
        RAISE EXCEPTION 'Ne možete % stavku s knjigom PDV-a jer je za njezino razdoblje predan obrazac PDV (ispravlja se stornom temeljnice).',
            CASE TG_OP WHEN 'DELETE' THEN 'brisati' ELSE 'premjestiti' END
            USING ERRCODE = 'P0001';
    END IF;
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $f$;
$T$);
