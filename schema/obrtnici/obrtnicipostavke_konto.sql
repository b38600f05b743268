-- The account of a number in the craftsmen's chart (the first, when several have it).
CREATE OR REPLACE FUNCTION ObrtniciPostavke_konto(broj text) RETURNS uuid LANGUAGE plpgsql STABLE AS $f$
BEGIN
    RETURN (SELECT k.ID FROM ObrtniciKontniPlan k WHERE k.Konto = broj ORDER BY k.ID LIMIT 1);
END $f$;
