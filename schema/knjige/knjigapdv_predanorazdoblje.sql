-- A VAT-book row of a period whose return was produced (`PDVPredaniObrasci`: the ledger, the entity
-- and the period of the return) is not added, changed or deleted, by the entity and date of the
-- voucher of its item before and after the change: the return stands as it was filed, and a wrong
-- entry is taken back by the voucher's storno dated in a period still open. The tables' owner
-- excepted.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}KnjigaPDV_predanorazdoblje() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    -- The book's numbering column (RbrKnjigeURA, RbrKnjigeIRA): a number once given is held
    -- anyway (`{P}KnjigaPDV_numerirana`), and the numbering runs after the return too.
    broj text := 'rbrknjige' || right(TG_TABLE_NAME, 3);
BEGIN
    IF VlasnikTablice(TG_RELID)
       OR (TG_OP = 'UPDATE' AND (to_jsonb(NEW) - broj - 'updatetime' - 'updateuser' - 'updateserver')
                                IS NOT DISTINCT FROM (to_jsonb(OLD) - broj - 'updatetime' - 'updateuser' - 'updateserver')) THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF EXISTS (SELECT 1 FROM {P}Stavke s JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID
                 JOIN PDVPredaniObrasci o ON o.Knjigovodstvo = '{P}' AND o.RadnaOrganizacijaID = z.RadnaOrganizacijaID
                                         AND z.Datum >= o.DatumOd AND z.Datum < o.DatumDo + 1
                WHERE (TG_OP <> 'INSERT' AND s.ID = OLD.StavkaID) OR (TG_OP <> 'DELETE' AND s.ID = NEW.StavkaID)) THEN
        IF TG_OP = 'INSERT' THEN
            RAISE EXCEPTION 'Ne možete dodati zapis knjige % u razdoblje za koje je predan obrazac PDV (ispravak se knjiži stornom u otvorenom razdoblju).',
                upper(right(TG_TABLE_NAME, 3))
                USING ERRCODE = 'P0001';
        END IF;
        RAISE EXCEPTION 'Ne možete % zapis knjige % jer je za njegovo razdoblje predan obrazac PDV (ispravlja se stornom temeljnice).',
            CASE TG_OP WHEN 'DELETE' THEN 'brisati' ELSE 'mijenjati' END, upper(right(TG_TABLE_NAME, 3))
            USING ERRCODE = 'P0001';
    END IF;
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $f$;
$T$);
