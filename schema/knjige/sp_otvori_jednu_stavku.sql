-- Removes one link (by its ID); 0 when it is gone already, 1 when removed.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION sp_{N}Otvori_Jednu_Stavku(VezaID uuid) RETURNS integer LANGUAGE plpgsql AS $f$
DECLARE
    v record;
    prva record;
BEGIN
    SELECT Stavka1ID, Stavka2ID INTO v FROM {P}Veze WHERE ID = VezaID;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    PERFORM 1 FROM {P}Stavke s WHERE s.ID IN (v.Stavka1ID, v.Stavka2ID) ORDER BY s.ID FOR UPDATE;
    DELETE FROM {P}Veze WHERE ID = VezaID RETURNING Stavka1ID, Stavka2ID, Iznos1, Iznos2 INTO v;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    prva := {P}Veza_prve_stavke((SELECT Dugovni FROM {P}Stavke WHERE ID = v.Stavka1ID), v.Iznos1, v.Iznos2);
    IF v.Stavka1ID IS NOT NULL THEN
        PERFORM {P}Pomakni_otvoreno(v.Stavka1ID, prva.d, prva.p);
    END IF;
    IF v.Stavka2ID IS NOT NULL THEN
        PERFORM {P}Pomakni_otvoreno(v.Stavka2ID, COALESCE(v.Iznos1, 0), COALESCE(v.Iznos2, 0));
    END IF;
    RETURN 1;
END $f$;
$T$);
