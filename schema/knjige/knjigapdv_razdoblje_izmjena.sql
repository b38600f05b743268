-- A VAT-book row's change of anything but its number, by the date of the voucher of its item.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}KnjigaPDV_razdoblje_izmjena() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    -- The book's own numbering column (RbrKnjigeURA, RbrKnjigeIRA), free on any date.
    broj text := 'rbrknjige' || right(TG_TABLE_NAME, 3);
BEGIN
    IF (to_jsonb(NEW) - broj - 'updatetime' - 'updateuser' - 'updateserver')
       IS DISTINCT FROM (to_jsonb(OLD) - broj - 'updatetime' - 'updateuser' - 'updateserver') THEN
        PERFORM {P}ProvjeriRazdoblje(ARRAY(
            SELECT DISTINCT z.Datum FROM {P}Stavke s JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID
             WHERE s.ID IN (OLD.StavkaID, NEW.StavkaID)));
    END IF;
    RETURN NEW;
END $f$;
$T$);
