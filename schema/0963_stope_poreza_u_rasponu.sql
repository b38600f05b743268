-- VAT and consumption tax rates are percentages from 0 to 100. A price with tax is divided by
-- (100 + VAT + consumption tax): a rate of -100 divides by zero and the item's amount is no
-- number at all, and any negative rate gives a wrong price without a word. The table itself
-- refuses them, whoever writes the row.
-- Rates already out of range stop the upgrade with a list of them, so that no rate in force
-- on past documents is changed behind the user's back.
DO $$
DECLARE
    popis text;
BEGIN
    SELECT string_agg(opis, E'\n' ORDER BY opis) INTO popis FROM (
        SELECT format('- %s "%s" od %s: %s', s.vrsta, s.oznaka, coalesce(to_char(s.oddatuma, 'DD.MM.YYYY.'), '-'),
                      trim_scale(s.stopa)) AS opis
          FROM (SELECT 'PDV' AS vrsta, z.Oznaka, t.OdDatuma, t.Stopa
                  FROM PoreziNaDodanuVrijednostStavke t
                  LEFT JOIN PoreziNaDodanuVrijednostZaglavlja z ON z.ID = t.ZaglavljeID
                UNION ALL
                SELECT 'porez na potrošnju', z.Oznaka, t.OdDatuma, t.Stopa
                  FROM PoreziNaPotrosnjuStavke t
                  LEFT JOIN PoreziNaPotrosnjuZaglavlja z ON z.ID = t.ZaglavljeID) s
         WHERE NOT (s.stopa BETWEEN 0 AND 100)
         LIMIT 20) d;
    IF popis IS NOT NULL THEN
        RAISE EXCEPTION E'Stope poreza moraju biti od 0 do 100 %%, a ove nisu:\n%\nIspravite ih pa ponovite nadogradnju.',
            popis;
    END IF;
END $$;

ALTER TABLE PoreziNaDodanuVrijednostStavke
    ADD CONSTRAINT PoreziNaDodanuVrijednostStavke_Stopa CHECK (Stopa BETWEEN 0 AND 100);
ALTER TABLE PoreziNaPotrosnjuStavke
    ADD CONSTRAINT PoreziNaPotrosnjuStavke_Stopa CHECK (Stopa BETWEEN 0 AND 100);
