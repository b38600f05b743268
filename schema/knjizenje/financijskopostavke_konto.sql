-- The account of a number in the chart, when it is one that is posted to (not a group).
CREATE OR REPLACE FUNCTION FinancijskoPostavke_konto(broj text) RETURNS uuid LANGUAGE plpgsql STABLE AS $f$
BEGIN
    RETURN (SELECT k.ID FROM KontniPlan k WHERE k.Konto = broj AND coalesce(k.NijeOsnovniKonto, 0) = 0
     ORDER BY k.ID LIMIT 1);
END $f$;
