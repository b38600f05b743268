-- Removing every link of an item locks the item and all its counter items in the order of their
-- keys, in one go: when a link was made meanwhile, the round's locks are given back and the
-- larger set is locked anew, so two workstations never wait for each other in a circle.
--
-- The voucher's partner, cost centre and description are its first item's; where the first item
-- has none (or the voucher no items), the voucher keeps what its writer gave it.
--
-- The voucher summary after a change of items is made only for the items whose amounts,
-- position, partner, cost centre, description or voucher changed: the matching functions,
-- which change only open amounts, then leave the voucher alone and do not queue behind each
-- other on its row.
DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE replace(replace($T$
CREATE OR REPLACE FUNCTION {P}Stavke_nakon_izmjene() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM nove n JOIN stare s ON s.ID = n.ID
                    WHERE (n.ZaglavljeID, n.RedniBroj, n.Dugovni, n.Potrazni, n.PoslovniPartnerID, n.MjestoTroskaID, n.Opis)
                          IS DISTINCT FROM
                          (s.ZaglavljeID, s.RedniBroj, s.Dugovni, s.Potrazni, s.PoslovniPartnerID, s.MjestoTroskaID, s.Opis))
       AND (SELECT count(*) FROM nove) = (SELECT count(*) FROM nove n JOIN stare s ON s.ID = n.ID) THEN
        RETURN NULL;
    END IF;
    PERFORM {P}Stavke_sazetak((SELECT jsonb_agg(jsonb_build_object('z', z, 'd', d, 'p', p)) FROM (
        SELECT z, sum(d) AS d, sum(p) AS p FROM (
            SELECT ZaglavljeID AS z, COALESCE(Dugovni, 0) AS d, COALESCE(Potrazni, 0) AS p FROM nove
            UNION ALL
            SELECT ZaglavljeID, -COALESCE(Dugovni, 0), -COALESCE(Potrazni, 0) FROM stare) u
         WHERE z IS NOT NULL GROUP BY 1) g));
    RETURN NULL;
END $f$;

CREATE OR REPLACE FUNCTION {P}Stavke_sazetak(promjene jsonb) RETURNS void LANGUAGE plpgsql AS $f$
BEGIN
    IF promjene IS NULL THEN
        RETURN;
    END IF;
    PERFORM 1 FROM {P}Zaglavlja
     WHERE ID IN (SELECT (e->>'z')::uuid FROM jsonb_array_elements(promjene) e)
     ORDER BY ID FOR UPDATE;
    UPDATE {P}Zaglavlja z
       SET Dugovni = z.Dugovni + r.d, Potrazni = z.Potrazni + r.p,
           PoslovniPartnerID = COALESCE(prva.PoslovniPartnerID, z.PoslovniPartnerID),
           MjestoTroskaID = COALESCE(prva.MjestoTroskaID, z.MjestoTroskaID),
           Opis = COALESCE(prva.Opis, z.Opis)
      FROM (SELECT (e->>'z')::uuid AS z, sum(COALESCE((e->>'d')::numeric, 0)) AS d,
                   sum(COALESCE((e->>'p')::numeric, 0)) AS p
              FROM jsonb_array_elements(promjene) e GROUP BY 1) r
      LEFT JOIN LATERAL (SELECT s.PoslovniPartnerID, s.MjestoTroskaID, s.Opis FROM {P}Stavke s
                          WHERE s.ZaglavljeID = r.z ORDER BY s.RedniBroj LIMIT 1) prva ON true
     WHERE z.ID = r.z;
END $f$;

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
$T$, '{P}', p), '{N}', CASE p WHEN 'Financijsko' THEN '' ELSE p || '_' END);
    END LOOP;
END $$;
