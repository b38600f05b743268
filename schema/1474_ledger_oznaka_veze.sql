-- The mark Iks of a ledger link: 1 for the usual closing of an item by an item of the opposite
-- side (an invoice by its payment), 0 for two items of the same side closed against each other
-- (an invoice by its credit note, a storno pairing). The VAT return by collected fees, the
-- received-invoice book, the e-reporting of payments and the open-items reports all read it so.
-- The matching functions gave the opposite mark; they are made anew here with the right one,
-- and the links already stored get it too.
--
-- The mark follows from what the link keeps: item 1's side (its debit side when it has a debit
-- amount, else its credit side; the amounts of an item stay as they are while a link holds it)
-- and the counter amounts Iznos1 (on item 2's debit side) and Iznos2 (on its credit side). A
-- link whose counter amount on item 1's own side is 0 closes it from the opposite side only: 1.
-- A link with a part on item 1's own side is a same-side pairing: 0.
--
-- Stored links are marked anew by that rule, one statement per ledger, so a link that has its
-- right mark keeps it (and its audit columns) and a second run changes nothing. Left as they are:
-- a link with no amount (no matching function makes one), a link without its item 1, and a link
-- whose payment is reported to the tax administration under its present mark ("PRIJAVLJEN U PU"
-- on either track), because the withdrawal of that report is built from the same mark.

DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE replace(replace($T$
-- The mark of a link that closes item 1 (of debit amount dugovni) by iznos1 of the counter item's
-- debit side and iznos2 of its credit side.
CREATE OR REPLACE FUNCTION {P}Veza_iks(dugovni numeric, iznos1 numeric, iznos2 numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $f$
    SELECT CASE WHEN CASE WHEN COALESCE(dugovni, 0) <> 0 THEN COALESCE(iznos1, 0) ELSE COALESCE(iznos2, 0) END = 0
                THEN 1 ELSE 0 END
$f$;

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

CREATE OR REPLACE FUNCTION sp_{N}Zatvori_Stavke(Stavka1ID uuid[], Stavka2ID uuid[], IznosDug numeric[],
                                                IznosPot numeric[]) RETURNS integer LANGUAGE plpgsql
    -- The batch's items are found by their keys, never by reading the ledger through.
    SET enable_seqscan = off AS $f$
DECLARE
    n integer := COALESCE(cardinality(Stavka1ID), 0);
    poruka text;
    pomaknute uuid[];
    pomakD numeric[];
    pomakP numeric[];
    iks integer[];
BEGIN
    IF COALESCE(cardinality(Stavka2ID), 0) <> n OR COALESCE(cardinality(IznosDug), 0) <> n
       OR COALESCE(cardinality(IznosPot), 0) <> n THEN
        RAISE EXCEPTION 'Popis zatvaranja nije potpun (stavke i iznosi nisu jednako dugi).' USING ERRCODE = 'P0001';
    END IF;
    IF n = 0 THEN
        RETURN 0;
    END IF;

    -- Every item of the batch, locked once, in the order of the keys.
    PERFORM 1 FROM (SELECT DISTINCT k.id FROM unnest(Stavka1ID || Stavka2ID) k(id) WHERE k.id IS NOT NULL ORDER BY k.id) k
      CROSS JOIN LATERAL (SELECT s.ID FROM {P}Stavke s WHERE s.ID = k.id OFFSET 0 FOR UPDATE) s;

    -- The first pair the per-pair function would refuse, with its reason. The steps of that
    -- function are item 1's move, then item 2's, pair after pair; each step's open amounts are
    -- the item's own plus every step of the item up to it. With them, what every item moves by
    -- and the mark of every link. Each item and voucher is found by its key.
    WITH stavke AS MATERIALIZED (
        SELECT x.n, x.s1, x.s2, x.dug, x.pot, a.ID IS NOT NULL AS ima1, b.ID IS NOT NULL AS ima2,
               a.Dugovni AS dugovni1, a.ZaglavljeID AS z1, b.ZaglavljeID AS z2,
               a.Opis AS opis1, a.Potrazni AS potrazni1, a.DugovniOtvoren AS dotv1, a.PotrazniOtvoren AS potv1,
               b.Opis AS opis2, b.Dugovni AS dugovni2, b.Potrazni AS potrazni2, b.DugovniOtvoren AS dotv2,
               b.PotrazniOtvoren AS potv2
          FROM (SELECT u.n, u.s1, u.s2, COALESCE(u.d, 0)::numeric(19, 4) AS dug, COALESCE(u.p, 0)::numeric(19, 4) AS pot
                  FROM unnest(Stavka1ID, Stavka2ID, IznosDug, IznosPot) WITH ORDINALITY u(s1, s2, d, p, n)) x
          LEFT JOIN LATERAL (SELECT s.ID, s.Opis, s.Dugovni, s.Potrazni, s.DugovniOtvoren, s.PotrazniOtvoren,
                                    s.ZaglavljeID
                               FROM {P}Stavke s WHERE s.ID = x.s1 OFFSET 0) a ON true
          LEFT JOIN LATERAL (SELECT s.ID, s.Opis, s.Dugovni, s.Potrazni, s.DugovniOtvoren, s.PotrazniOtvoren,
                                    s.ZaglavljeID
                               FROM {P}Stavke s WHERE s.ID = x.s2 OFFSET 0) b ON true),
    -- Each voucher of the batch once.
    zaglavlja AS MATERIALIZED (
        SELECT z.ID, z.RadnaOrganizacijaID
          FROM (SELECT DISTINCT v.id FROM (SELECT x.z1 AS id FROM stavke x UNION ALL SELECT x.z2 FROM stavke x) v
                 WHERE v.id IS NOT NULL) k
          CROSS JOIN LATERAL (SELECT z.ID, z.RadnaOrganizacijaID FROM {P}Zaglavlja z WHERE z.ID = k.id OFFSET 0) z),
    parovi AS MATERIALIZED (
        SELECT x.*, za.RadnaOrganizacijaID AS ro1, zb.RadnaOrganizacijaID AS ro2
          FROM stavke x LEFT JOIN zaglavlja za ON za.ID = x.z1 LEFT JOIN zaglavlja zb ON zb.ID = x.z2),
    odbijeni AS MATERIALIZED (
        SELECT x.n, 0 AS k,
               CASE WHEN x.s1 IS NULL OR x.s2 IS NULL THEN 'Za zatvaranje trebaju dvije stavke.'
                    WHEN x.s1 = x.s2 THEN 'Stavka se ne može zatvoriti sama sa sobom.'
                    WHEN x.dug = 0 AND x.pot = 0 THEN 'Iznos zatvaranja je 0.'
                    WHEN NOT x.ima1 THEN 'Stavka koja se zatvara ne postoji (možda ju je obrisao drugi korisnik).'
                    WHEN NOT x.ima2 THEN 'Protustavka ne postoji (možda ju je obrisao drugi korisnik).'
                    ELSE 'Stavke pripadaju različitim poslovnim subjektima.' END AS poruka
          FROM parovi x
         WHERE x.s1 IS NULL OR x.s2 IS NULL OR x.s1 = x.s2 OR (x.dug = 0 AND x.pot = 0) OR NOT x.ima1
            OR NOT x.ima2 OR x.ro1 IS DISTINCT FROM x.ro2),
    koraci AS MATERIALIZED (
        SELECT x.n, 1 AS k, x.s1 AS stavka, -v.d AS d, -v.p AS p,
               x.opis1 AS opis, x.dugovni1 AS dugovni, x.potrazni1 AS potrazni, x.dotv1 AS dotv, x.potv1 AS potv
          FROM parovi x CROSS JOIN LATERAL {P}Veza_prve_stavke(x.dugovni1, x.dug, x.pot) v
         WHERE NOT EXISTS (SELECT 1 FROM odbijeni o WHERE o.n = x.n)
        UNION ALL
        SELECT x.n, 2, x.s2, -x.dug, -x.pot, x.opis2, x.dugovni2, x.potrazni2, x.dotv2, x.potv2
          FROM parovi x WHERE NOT EXISTS (SELECT 1 FROM odbijeni o WHERE o.n = x.n)),
    stanja AS (
        SELECT c.n, c.k, c.opis, c.dugovni, c.potrazni,
               COALESCE(c.dotv, 0) + sum(c.d) OVER w AS nd, COALESCE(c.potv, 0) + sum(c.p) OVER w AS np
          FROM koraci c
        WINDOW w AS (PARTITION BY c.stavka ORDER BY c.n, c.k ROWS UNBOUNDED PRECEDING)),
    pomaci AS (
        SELECT c.stavka, sum(c.d) AS d, sum(c.p) AS p FROM koraci c GROUP BY c.stavka)
    SELECT (SELECT g.poruka FROM (
                SELECT o.n, o.k, o.poruka FROM odbijeni o
                UNION ALL
                SELECT t.n, t.k,
                       format('Otvoreni iznos stavke "%s" ne može biti manji od 0 ni veći od iznosa stavke (dugovni otvoreno %s, potražni otvoreno %s).',
                              COALESCE(t.opis, ''), t.nd, t.np)
                  FROM stanja t
                 WHERE t.nd NOT BETWEEN LEAST(0, COALESCE(t.dugovni, 0)) AND GREATEST(0, COALESCE(t.dugovni, 0))
                    OR t.np NOT BETWEEN LEAST(0, COALESCE(t.potrazni, 0)) AND GREATEST(0, COALESCE(t.potrazni, 0))) g
             ORDER BY g.n, g.k LIMIT 1),
           (SELECT array_agg(m.stavka ORDER BY m.stavka) FROM pomaci m),
           (SELECT array_agg(m.d ORDER BY m.stavka) FROM pomaci m),
           (SELECT array_agg(m.p ORDER BY m.stavka) FROM pomaci m),
           (SELECT array_agg({P}Veza_iks(x.dugovni1, x.dug, x.pot) ORDER BY x.n)
              FROM parovi x)
      INTO poruka, pomaknute, pomakD, pomakP, iks;
    IF poruka IS NOT NULL THEN
        RAISE EXCEPTION '%', poruka USING ERRCODE = 'P0001';
    END IF;

    -- Every pair passed: the items move by the sum of their steps, and the links are made.
    UPDATE {P}Stavke s
       SET DugovniOtvoren = COALESCE(s.DugovniOtvoren, 0) + t.d, PotrazniOtvoren = COALESCE(s.PotrazniOtvoren, 0) + t.p
      FROM unnest(pomaknute, pomakD, pomakP) t(stavka, d, p)
     WHERE s.ID = t.stavka;

    INSERT INTO {P}Veze (ID, Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks)
    SELECT gen_random_uuid(), u.s1, u.s2, COALESCE(u.d, 0)::numeric(19, 4), COALESCE(u.p, 0)::numeric(19, 4), u.iks
      FROM unnest(Stavka1ID, Stavka2ID, IznosDug, IznosPot, iks) WITH ORDINALITY u(s1, s2, d, p, iks, n)
     ORDER BY u.n;
    RETURN n;
END $f$;
$T$, '{P}', p), '{N}', CASE p WHEN 'Financijsko' THEN '' ELSE p || '_' END);

        EXECUTE replace($T$
UPDATE {P}Veze v
   SET Iks = {P}Veza_iks(s.Dugovni, v.Iznos1, v.Iznos2)
  FROM {P}Stavke s
 WHERE s.ID = v.Stavka1ID
   AND (COALESCE(v.Iznos1, 0) <> 0 OR COALESCE(v.Iznos2, 0) <> 0)
   AND COALESCE(v.StatusPrijave, '') <> 'PRIJAVLJEN U PU' AND COALESCE(v.StatusPrijaveIks, '') <> 'PRIJAVLJEN U PU'
   AND v.Iks IS DISTINCT FROM {P}Veza_iks(s.Dugovni, v.Iznos1, v.Iznos2)
$T$, '{P}', p);
    END LOOP;
END $$;
