-- The VAT books (URA, IRA): by the date of the voucher of the row's item.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}KnjigaPDV_razdoblje_skup() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM {P}ProvjeriRazdoblje(ARRAY(
            SELECT DISTINCT z.Datum FROM {P}Stavke s JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID
             WHERE s.ID IN (SELECT n.StavkaID FROM nove n)));
    ELSE
        PERFORM {P}ProvjeriRazdoblje(ARRAY(
            SELECT DISTINCT z.Datum FROM {P}Stavke s JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID
             WHERE s.ID IN (SELECT o.StavkaID FROM stare o)));
    END IF;
    RETURN NULL;
END $f$;
$T$);
