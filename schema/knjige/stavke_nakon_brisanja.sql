-- Made for each of the three ledgers ({P}: Financijsko, Neprofitno, Obrtnici; {K}: its chart of
-- accounts; {N}: the prefix of its matching functions, none for Financijsko).
DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE replace(replace(replace($T$
CREATE OR REPLACE FUNCTION {P}Stavke_nakon_brisanja() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    PERFORM {P}Stavke_sazetak((SELECT jsonb_agg(jsonb_build_object('z', z, 'd', -d, 'p', -p)) FROM (
        SELECT ZaglavljeID AS z, sum(Dugovni) AS d, sum(Potrazni) AS p FROM stare
         WHERE ZaglavljeID IS NOT NULL GROUP BY 1) g));
    RETURN NULL;
END $f$;
$T$, '{P}', p), '{K}', CASE p WHEN 'Financijsko' THEN 'KontniPlan' ELSE p || 'KontniPlan' END),
                        '{N}', CASE p WHEN 'Financijsko' THEN '' ELSE p || '_' END);
    END LOOP;
END $$;
