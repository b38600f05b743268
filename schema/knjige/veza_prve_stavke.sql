-- What a link takes of item 1's own side: (debit, credit).
-- Made for each of the three ledgers ({P}: Financijsko, Neprofitno, Obrtnici; {K}: its chart of
-- accounts; {N}: the prefix of its matching functions, none for Financijsko).
DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE replace(replace(replace($T$
CREATE OR REPLACE FUNCTION {P}Veza_prve_stavke(dugovni numeric, iznos1 numeric, iznos2 numeric,
                                               OUT d numeric, OUT p numeric) LANGUAGE sql IMMUTABLE AS $f$
    SELECT CASE WHEN COALESCE(dugovni, 0) <> 0 THEN COALESCE(iznos2, 0) - COALESCE(iznos1, 0) ELSE 0 END,
           CASE WHEN COALESCE(dugovni, 0) <> 0 THEN 0 ELSE COALESCE(iznos1, 0) - COALESCE(iznos2, 0) END
$f$;
$T$, '{P}', p), '{K}', CASE p WHEN 'Financijsko' THEN 'KontniPlan' ELSE p || 'KontniPlan' END),
                        '{N}', CASE p WHEN 'Financijsko' THEN '' ELSE p || '_' END);
    END LOOP;
END $$;
