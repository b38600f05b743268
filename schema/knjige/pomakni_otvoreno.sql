-- Moves the open amounts of an item by (debit, credit) (negative: closing, positive: opening),
-- refusing a result outside 0 .. the item's amount. The item is locked by the caller.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Pomakni_otvoreno(stavka uuid, d numeric, p numeric) RETURNS void
LANGUAGE plpgsql AS $f$
DECLARE
    s record;
    nd numeric;
    np numeric;
BEGIN
    SELECT Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren, Opis INTO s FROM {P}Stavke WHERE ID = stavka;
    nd := COALESCE(s.DugovniOtvoren, 0) + d;
    np := COALESCE(s.PotrazniOtvoren, 0) + p;
    IF nd NOT BETWEEN LEAST(0, COALESCE(s.Dugovni, 0)) AND GREATEST(0, COALESCE(s.Dugovni, 0))
       OR np NOT BETWEEN LEAST(0, COALESCE(s.Potrazni, 0)) AND GREATEST(0, COALESCE(s.Potrazni, 0)) THEN
        RAISE EXCEPTION 'Otvoreni iznos stavke "%" ne može biti manji od 0 ni veći od iznosa stavke (dugovni otvoreno %, potražni otvoreno %).',
            COALESCE(s.Opis, ''), nd, np
            USING ERRCODE = 'P0001';
    END IF;
    UPDATE {P}Stavke SET DugovniOtvoren = nd, PotrazniOtvoren = np WHERE ID = stavka;
END $f$;
$T$);
