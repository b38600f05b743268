-- The voucher's summary after its items changed finds its headers by their keys (an index
-- lookup), so that matching an item costs the same in a ledger of a million items as in an
-- empty one; what it writes is unchanged.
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
    END LOOP;
END $$;
