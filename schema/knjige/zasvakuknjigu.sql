-- Makes a template's objects for each of the three ledgers: {P} stands for the ledger's prefix
-- (Financijsko, Neprofitno, Obrtnici), {K} for its chart of accounts, {N} for the prefix of its
-- matching functions (none for Financijsko). The owner's only: it runs the text it is given.
CREATE OR REPLACE FUNCTION ZaSvakuKnjigu(predlozak text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE replace(replace(replace(predlozak, '{P}', p),
                                '{K}', CASE p WHEN 'Financijsko' THEN 'KontniPlan' ELSE p || 'KontniPlan' END),
                        '{N}', CASE p WHEN 'Financijsko' THEN '' ELSE p || '_' END);
    END LOOP;
END $$;
REVOKE ALL ON FUNCTION ZaSvakuKnjigu(text) FROM PUBLIC;
