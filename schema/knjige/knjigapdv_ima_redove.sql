-- Whether any of the items has a row in the ledger's VAT books.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}KnjigaPDV_ima_redove(stavke uuid[]) RETURNS boolean
LANGUAGE sql STABLE AS $f$
    SELECT EXISTS (SELECT 1 FROM {P}URA WHERE StavkaID = ANY (stavke))
        OR EXISTS (SELECT 1 FROM {P}IRA WHERE StavkaID = ANY (stavke))
$f$;
$T$);
