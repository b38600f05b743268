-- Whether a date of an entity lies in a period whose VAT return of the ledger was produced.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}KnjigaPDV_predanorazdoblje_datum(ro uuid, datum timestamp) RETURNS boolean
LANGUAGE sql STABLE AS $f$
    SELECT EXISTS (SELECT 1 FROM PDVPredaniObrasci o
                    WHERE o.Knjigovodstvo = '{P}' AND o.RadnaOrganizacijaID = ro
                      AND datum >= o.DatumOd AND datum < o.DatumDo + 1)
$f$;
$T$);
