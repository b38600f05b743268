-- What a link takes of item 1's own side: (debit, credit).
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Veza_prve_stavke(dugovni numeric, iznos1 numeric, iznos2 numeric,
                                               OUT d numeric, OUT p numeric) LANGUAGE sql IMMUTABLE AS $f$
    SELECT CASE WHEN COALESCE(dugovni, 0) <> 0 THEN COALESCE(iznos2, 0) - COALESCE(iznos1, 0) ELSE 0 END,
           CASE WHEN COALESCE(dugovni, 0) <> 0 THEN 0 ELSE COALESCE(iznos1, 0) - COALESCE(iznos2, 0) END
$f$;
$T$);
