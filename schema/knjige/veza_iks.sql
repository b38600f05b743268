-- The mark of a link that closes item 1 (of debit amount dugovni) by iznos1 of the counter item's
-- debit side and iznos2 of its credit side.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Veza_iks(dugovni numeric, iznos1 numeric, iznos2 numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $f$
    SELECT CASE WHEN CASE WHEN COALESCE(dugovni, 0) <> 0 THEN COALESCE(iznos1, 0) ELSE COALESCE(iznos2, 0) END = 0
                THEN 1 ELSE 0 END
$f$;
$T$);
