-- The voucher's summary after its items changed finds its headers by their keys (an index
-- lookup), so that matching an item costs the same in a ledger of a million items as in an
-- empty one, and is not made at all when only what it does not read changed (the open amounts
-- that matching moves); what it writes is unchanged.
DO $$
DECLARE
    p text;
    predlozak text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        predlozak := $T$
CREATE OR REPLACE FUNCTION {P}Stavke_sazetak(promjene jsonb) RETURNS void LANGUAGE plpgsql AS $f$
DECLARE
    zaglavlja uuid[];
BEGIN
    IF promjene IS NULL THEN
        RETURN;
    END IF;
    zaglavlja := ARRAY(SELECT DISTINCT (e->>'z')::uuid FROM jsonb_array_elements(promjene) e ORDER BY 1);
    PERFORM 1 FROM {P}Zaglavlja WHERE ID = ANY (zaglavlja) ORDER BY ID FOR UPDATE;
    UPDATE {P}Zaglavlja z
       SET Dugovni = z.Dugovni + r.d, Potrazni = z.Potrazni + r.p,
           PoslovniPartnerID = prva.PoslovniPartnerID, MjestoTroskaID = prva.MjestoTroskaID, Opis = prva.Opis
      FROM (SELECT (e->>'z')::uuid AS z, sum(COALESCE((e->>'d')::numeric, 0)) AS d,
                   sum(COALESCE((e->>'p')::numeric, 0)) AS p
              FROM jsonb_array_elements(promjene) e GROUP BY 1) r
      LEFT JOIN LATERAL (SELECT s.PoslovniPartnerID, s.MjestoTroskaID, s.Opis FROM {P}Stavke s
                          WHERE s.ZaglavljeID = r.z ORDER BY s.RedniBroj LIMIT 1) prva ON true
     WHERE z.ID = ANY (zaglavlja) AND z.ID = r.z;
END $f$;
$T$;
        EXECUTE replace(predlozak, '{P}', p);
        predlozak := $T$
CREATE OR REPLACE FUNCTION {P}Stavke_nakon_izmjene() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM nove n FULL JOIN stare s ON s.ID = n.ID
                    WHERE n.ID IS NULL OR s.ID IS NULL
                       OR (n.ZaglavljeID, n.RedniBroj, n.Dugovni, n.Potrazni, n.PoslovniPartnerID, n.MjestoTroskaID, n.Opis)
                          IS DISTINCT FROM
                          (s.ZaglavljeID, s.RedniBroj, s.Dugovni, s.Potrazni, s.PoslovniPartnerID, s.MjestoTroskaID, s.Opis)) THEN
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
$T$;
        EXECUTE replace(predlozak, '{P}', p);
    END LOOP;
END $$;
