-- The voucher's summary after its items changed: the sums move by what changed (so a voucher of
-- many items costs no more per item than a small one), the partner, cost centre and description
-- are those of the first item. The headers are locked first, so that two sessions adding items
-- to one voucher both count. Only the items' triggers (the owner's) call it: a program user moves
-- a voucher's sums by writing its items.
SELECT ZaSvakuKnjigu($T$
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
REVOKE ALL ON FUNCTION {P}Stavke_sazetak(jsonb) FROM PUBLIC;
$T$);
