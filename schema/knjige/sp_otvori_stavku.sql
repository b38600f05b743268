-- Removes every link of the item; the number of links removed.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION sp_{N}Otvori_Stavku(StavkaID uuid) RETURNS integer LANGUAGE plpgsql AS $f$
DECLARE
    potrebne uuid[] := ARRAY[StavkaID];
    sada uuid[];
    v record;
    prva record;
    broj integer := 0;
BEGIN
    LOOP
        BEGIN
            PERFORM 1 FROM {P}Stavke s WHERE s.ID = ANY (potrebne) ORDER BY s.ID FOR UPDATE;
            SELECT array_agg(DISTINCT x) INTO sada FROM (
                SELECT CASE WHEN ve.Stavka1ID = StavkaID THEN ve.Stavka2ID ELSE ve.Stavka1ID END AS x
                  FROM {P}Veze ve WHERE ve.Stavka1ID = StavkaID OR ve.Stavka2ID = StavkaID) u
             WHERE x IS NOT NULL;
            IF sada IS NOT NULL AND NOT (sada <@ potrebne) THEN
                potrebne := ARRAY(SELECT DISTINCT x FROM unnest(potrebne || sada) x);
                RAISE EXCEPTION 'nova protustavka' USING ERRCODE = 'WL001';
            END IF;
            EXIT;
        EXCEPTION WHEN SQLSTATE 'WL001' THEN
            NULL;
        END;
    END LOOP;
    FOR v IN DELETE FROM {P}Veze ve WHERE ve.Stavka1ID = StavkaID OR ve.Stavka2ID = StavkaID
             RETURNING ve.Stavka1ID, ve.Stavka2ID, ve.Iznos1, ve.Iznos2 LOOP
        prva := {P}Veza_prve_stavke((SELECT Dugovni FROM {P}Stavke WHERE ID = v.Stavka1ID), v.Iznos1, v.Iznos2);
        IF v.Stavka1ID IS NOT NULL THEN
            PERFORM {P}Pomakni_otvoreno(v.Stavka1ID, prva.d, prva.p);
        END IF;
        IF v.Stavka2ID IS NOT NULL THEN
            PERFORM {P}Pomakni_otvoreno(v.Stavka2ID, COALESCE(v.Iznos1, 0), COALESCE(v.Iznos2, 0));
        END IF;
        broj := broj + 1;
    END LOOP;
    RETURN broj;
END $f$;
$T$);
