-- sp_Zatvori_Stavku(item 1, item 2, IznosDug, IznosPot) closes item 1 against the counter item 2:
-- IznosDug is what it closes of item 2's debit side, IznosPot of its credit side. Item 1 loses the
-- same amount on its own side (its debit side when it has a debit amount, else its credit side):
-- a counter amount on the other side lowers it by that amount, one on the same side (a storno
-- pairing, negative) by its negation. The link keeps Iznos1 = IznosDug, Iznos2 = IznosPot and the
-- mark Iks ({P}Veza_iks). One transaction that locks both items in the order of their keys and
-- refuses, with nothing written, a change that would leave an open amount outside 0 .. the item's
-- amount.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION sp_{N}Zatvori_Stavku(Stavka1ID uuid, Stavka2ID uuid, IznosDug numeric(19, 4),
                                                IznosPot numeric(19, 4)) RETURNS integer LANGUAGE plpgsql AS $f$
DECLARE
    s1 record;
    s2 record;
    prva record;
    dug numeric := COALESCE(IznosDug, 0)::numeric(19, 4);
    pot numeric := COALESCE(IznosPot, 0)::numeric(19, 4);
BEGIN
    IF Stavka1ID IS NULL OR Stavka2ID IS NULL THEN
        RAISE EXCEPTION 'Za zatvaranje trebaju dvije stavke.' USING ERRCODE = 'P0001';
    END IF;
    IF Stavka1ID = Stavka2ID THEN
        RAISE EXCEPTION 'Stavka se ne može zatvoriti sama sa sobom.' USING ERRCODE = 'P0001';
    END IF;
    IF dug = 0 AND pot = 0 THEN
        RAISE EXCEPTION 'Iznos zatvaranja je 0.' USING ERRCODE = 'P0001';
    END IF;
    PERFORM 1 FROM {P}Stavke s WHERE s.ID IN (Stavka1ID, Stavka2ID) ORDER BY s.ID FOR UPDATE;
    SELECT s.ID, s.Dugovni, z.RadnaOrganizacijaID INTO s1
      FROM {P}Stavke s LEFT JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID WHERE s.ID = Stavka1ID;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Stavka koja se zatvara ne postoji (možda ju je obrisao drugi korisnik).' USING ERRCODE = 'P0001';
    END IF;
    SELECT s.ID, z.RadnaOrganizacijaID INTO s2
      FROM {P}Stavke s LEFT JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID WHERE s.ID = Stavka2ID;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Protustavka ne postoji (možda ju je obrisao drugi korisnik).' USING ERRCODE = 'P0001';
    END IF;
    IF s1.RadnaOrganizacijaID IS DISTINCT FROM s2.RadnaOrganizacijaID THEN
        RAISE EXCEPTION 'Stavke pripadaju različitim poslovnim subjektima.' USING ERRCODE = 'P0001';
    END IF;
    prva := {P}Veza_prve_stavke(s1.Dugovni, dug, pot);
    PERFORM {P}Pomakni_otvoreno(Stavka1ID, -prva.d, -prva.p);
    PERFORM {P}Pomakni_otvoreno(Stavka2ID, -dug, -pot);
    INSERT INTO {P}Veze (ID, Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks)
    VALUES (gen_random_uuid(), Stavka1ID, Stavka2ID, dug, pot,
            {P}Veza_iks(s1.Dugovni, dug, pot));
    RETURN 1;
END $f$;
$T$);
