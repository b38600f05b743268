-- The accounts of all the statement's new items: one that is not posted to refuses the statement.
-- Made for each of the three ledgers ({P}: Financijsko, Neprofitno, Obrtnici; {K}: its chart of
-- accounts; {N}: the prefix of its matching functions, none for Financijsko).
DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE replace(replace(replace($T$
CREATE OR REPLACE FUNCTION {P}Stavke_konta_unosa() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    broj text;
BEGIN
    SELECT kp.Konto INTO broj FROM (SELECT DISTINCT KontoID FROM nove) n JOIN {K} kp ON kp.ID = n.KontoID
     WHERE COALESCE(kp.NijeOsnovniKonto, 0) = 1 ORDER BY kp.Konto LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'Konto % nije osnovni konto (sintetički je) i na njega se ne knjiži.', broj
            USING ERRCODE = 'P0001';
    END IF;
    RETURN NULL;
END $f$;
$T$, '{P}', p), '{K}', CASE p WHEN 'Financijsko' THEN 'KontniPlan' ELSE p || 'KontniPlan' END),
                        '{N}', CASE p WHEN 'Financijsko' THEN '' ELSE p || '_' END);
    END LOOP;
END $$;
