-- The voucher's summary after deleted items, as the owner (see Stavke_nakon_unosa).
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Stavke_nakon_brisanja() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $f$
BEGIN
    PERFORM {P}Stavke_sazetak((SELECT jsonb_agg(jsonb_build_object('z', z, 'd', -d, 'p', -p)) FROM (
        SELECT ZaglavljeID AS z, sum(Dugovni) AS d, sum(Potrazni) AS p FROM stare
         WHERE ZaglavljeID IS NOT NULL GROUP BY 1) g));
    RETURN NULL;
END $f$;
$T$);
