-- Matching many pairs of items at once: sp_Zatvori_Stavke(items 1, items 2, IznosDug, IznosPot)
-- takes four arrays of equal length, pair i being (Stavka1ID[i], Stavka2ID[i], IznosDug[i],
-- IznosPot[i]), and has exactly the effects of sp_Zatvori_Stavku called for each pair in turn
-- (the same links and marks, the same open amounts, the same refusals with the same message), in
-- one transaction of a few statements: the items of the batch are locked once in key order, the
-- open amounts move by one update, the links come by one insert. The first pair that the per-pair
-- function would refuse refuses the whole batch with its message, and nothing is written. The
-- answer is the number of links made. The amounts are taken at four decimals, as by the per-pair
-- function.
SELECT ZaSvakuKnjigu($T$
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
$T$);
