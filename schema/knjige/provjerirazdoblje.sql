SELECT ZaSvakuKnjigu($T$
-- Refuses the dates when any lies outside the posting period of the session's user in this
-- ledger (no settings row, or a row without ends: no limits; a voucher without a date is judged
-- by the journal, which asks for one). PL/pgSQL, so that its reads are planned once a session.
CREATE OR REPLACE FUNCTION {P}ProvjeriRazdoblje(datumi timestamp[]) RETURNS void
LANGUAGE plpgsql STABLE AS $f$
DECLARE
    od date;
    doDatuma date;
BEGIN
    SELECT p.KnjizenjeOdDatuma::date, p.KnjizenjeDoDatuma::date INTO od, doDatuma
      FROM {P}Postavke p JOIN sysusers u ON u.uid = p.UserID
     WHERE u.login = session_user
     ORDER BY p.ID LIMIT 1;
    IF od IS NULL AND doDatuma IS NULL THEN
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM unnest(datumi) d WHERE d::date < od OR d::date > doDatuma) THEN
        RAISE EXCEPTION 'Datum je izvan perioda.' USING ERRCODE = 'P0001';
    END IF;
END $f$;
$T$);
