-- The voucher's summary after new items. Runs as the owner: whoever may add items to a voucher
-- (the ledger's "Dodavanje") keeps its summary, a write of the header that needs no "Izmjena"; a
-- trigger function runs only for a write the caller's own rights let through.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Stavke_nakon_unosa() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $f$
BEGIN
    PERFORM {P}Stavke_sazetak((SELECT jsonb_agg(jsonb_build_object('z', z, 'd', d, 'p', p)) FROM (
        SELECT ZaglavljeID AS z, sum(Dugovni) AS d, sum(Potrazni) AS p FROM nove
         WHERE ZaglavljeID IS NOT NULL GROUP BY 1) g));
    RETURN NULL;
END $f$;
$T$);
