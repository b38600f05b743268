-- The voucher's summary after changed items, as the owner (see Stavke_nakon_unosa).
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Stavke_nakon_izmjene() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $f$
DECLARE
    promijenjenih bigint;
BEGIN
    SELECT count(*) FILTER (WHERE s.ID IS NULL
                              OR (n.ZaglavljeID, n.RedniBroj, n.Dugovni, n.Potrazni, n.PoslovniPartnerID, n.MjestoTroskaID, n.Opis)
                                 IS DISTINCT FROM
                                 (s.ZaglavljeID, s.RedniBroj, s.Dugovni, s.Potrazni, s.PoslovniPartnerID, s.MjestoTroskaID, s.Opis))
      INTO promijenjenih
      FROM nove n LEFT JOIN stare s ON s.ID = n.ID;
    IF promijenjenih = 0 THEN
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
$T$);
