-- A voucher with VAT-book items of a recorded period is not deleted, nor its date or entity
-- changed out of that period or into one (`{P}Stavke_predanorazdoblje` holds its items). The
-- tables' owner excepted.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Zaglavlja_predanorazdoblje() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM PDVPredaniObrasci WHERE Knjigovodstvo = '{P}') OR VlasnikTablice(TG_RELID)
       OR (TG_OP = 'UPDATE' AND OLD.Datum IS NOT DISTINCT FROM NEW.Datum
           AND OLD.RadnaOrganizacijaID IS NOT DISTINCT FROM NEW.RadnaOrganizacijaID) THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF NOT {P}KnjigaPDV_predanorazdoblje_datum(OLD.RadnaOrganizacijaID, OLD.Datum)
       AND NOT (TG_OP = 'UPDATE' AND {P}KnjigaPDV_predanorazdoblje_datum(NEW.RadnaOrganizacijaID, NEW.Datum)) THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF {P}KnjigaPDV_ima_redove(ARRAY(SELECT ID FROM {P}Stavke WHERE ZaglavljeID = OLD.ID)) THEN
        IF TG_OP = 'UPDATE' AND NOT {P}KnjigaPDV_predanorazdoblje_datum(OLD.RadnaOrganizacijaID, OLD.Datum) THEN
            RAISE EXCEPTION 'Ne možete premjestiti temeljnicu sa stavkama knjige PDV-a u razdoblje za koje je predan obrazac PDV (ispravak se knjiži stornom u otvorenom razdoblju).'
                USING ERRCODE = 'P0001';
        END IF;
        RAISE EXCEPTION 'Ne možete % temeljnicu sa stavkama knjige PDV-a jer je za njezino razdoblje predan obrazac PDV (ispravlja se stornom temeljnice).',
            CASE TG_OP WHEN 'DELETE' THEN 'brisati' ELSE 'mijenjati' END
            USING ERRCODE = 'P0001';
    END IF;
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $f$;
$T$);
