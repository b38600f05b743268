SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Stavke_razdoblje_izmjena() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    PERFORM {P}ProvjeriRazdoblje(ARRAY(
        SELECT z.Datum FROM {P}Zaglavlja z WHERE z.ID IN (OLD.ZaglavljeID, NEW.ZaglavljeID)));
    RETURN NEW;
END $f$;
$T$);
