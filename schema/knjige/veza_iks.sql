-- The mark of a link that closes item 1 (of debit amount dugovni) by iznos1 of the counter item's
-- debit side and iznos2 of its credit side.
-- Made for each of the three ledgers ({P}: Financijsko, Neprofitno, Obrtnici; {K}: its chart of
-- accounts; {N}: the prefix of its matching functions, none for Financijsko).
DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE replace(replace(replace($T$
CREATE OR REPLACE FUNCTION {P}Veza_iks(dugovni numeric, iznos1 numeric, iznos2 numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $f$
    SELECT CASE WHEN CASE WHEN COALESCE(dugovni, 0) <> 0 THEN COALESCE(iznos1, 0) ELSE COALESCE(iznos2, 0) END = 0
                THEN 1 ELSE 0 END
$f$;
$T$, '{P}', p), '{K}', CASE p WHEN 'Financijsko' THEN 'KontniPlan' ELSE p || 'KontniPlan' END),
                        '{N}', CASE p WHEN 'Financijsko' THEN '' ELSE p || '_' END);
    END LOOP;
END $$;
