SELECT ZaSvakuKnjigu($T$
-- Items: by the date of their voucher (an item moved to another voucher: of both). Items that
-- leave with their deleted voucher were judged by the voucher's rule.
CREATE OR REPLACE FUNCTION {P}Stavke_razdoblje_skup() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM {P}ProvjeriRazdoblje(ARRAY(
            SELECT z.Datum FROM {P}Zaglavlja z WHERE z.ID IN (SELECT n.ZaglavljeID FROM nove n)));
    ELSE
        PERFORM {P}ProvjeriRazdoblje(ARRAY(
            SELECT z.Datum FROM {P}Zaglavlja z WHERE z.ID IN (SELECT s.ZaglavljeID FROM stare s)));
    END IF;
    RETURN NULL;
END $f$;
$T$);
