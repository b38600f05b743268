SELECT ZaSvakuKnjigu($T$
-- Headers: new and deleted ones by their date, a change of a posted column by both dates.
CREATE OR REPLACE FUNCTION {P}Zaglavlja_razdoblje_skup() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM {P}ProvjeriRazdoblje(ARRAY(SELECT DISTINCT n.Datum FROM nova n));
    ELSE
        PERFORM {P}ProvjeriRazdoblje(ARRAY(SELECT DISTINCT s.Datum FROM stara s));
    END IF;
    RETURN NULL;
END $f$;
$T$);
