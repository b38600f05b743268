-- The accounts of all the statement's new items: one that is not posted to refuses the statement.
SELECT ZaSvakuKnjigu($T$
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
$T$);
