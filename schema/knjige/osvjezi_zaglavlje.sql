-- The voucher's summary made anew from its items (sums, and the first item's partner, cost
-- centre and description where it has them); answers false for a voucher that does not exist.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Osvjezi_Zaglavlje(Zaglavlje uuid) RETURNS boolean LANGUAGE plpgsql AS $f$
BEGIN
    PERFORM 1 FROM {P}Zaglavlja WHERE ID = Zaglavlje FOR UPDATE;
    IF NOT FOUND THEN
        RETURN false;
    END IF;
    UPDATE {P}Zaglavlja z
       SET Dugovni = s.d, Potrazni = s.p,
           PoslovniPartnerID = COALESCE(prva.PoslovniPartnerID, z.PoslovniPartnerID),
           MjestoTroskaID = COALESCE(prva.MjestoTroskaID, z.MjestoTroskaID),
           Opis = COALESCE(prva.Opis, z.Opis)
      FROM (SELECT COALESCE(sum(st.Dugovni), 0) AS d, COALESCE(sum(st.Potrazni), 0) AS p
              FROM {P}Stavke st WHERE st.ZaglavljeID = Zaglavlje) s
      LEFT JOIN LATERAL (SELECT st.PoslovniPartnerID, st.MjestoTroskaID, st.Opis FROM {P}Stavke st
                          WHERE st.ZaglavljeID = Zaglavlje ORDER BY st.RedniBroj LIMIT 1) prva ON true
     WHERE z.ID = Zaglavlje;
    RETURN true;
END $f$;
$T$);
