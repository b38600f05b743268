-- What an employee's payroll header takes from his master data on the run's days: the status of
-- his work place in the entity, the municipality of his residence and its surtax (the rate of the
-- municipality's dated row on the payment day, else its own), his tax group's row on the payment
-- day, his contribution group's set on the calculation day, his relief coefficient and personal
-- factor, the municipality's own rates and limits (none: his tax group's rates hold; a young
-- worker's relief is his tax row's, taken off the tax at the municipality's lower rate), his
-- contribution settings. Putting him into a run writes these; a payroll whose snapshot no longer
-- equals them has master data changed since.
CREATE OR REPLACE FUNCTION PlacaPodaciDjelatnika(obracun uuid, djelatnik uuid)
RETURNS TABLE (StatusDjelatnikaID uuid, OpcinaID uuid, PrirezPostotak numeric, PoreziID uuid, DoprinosiID uuid,
               KoeficijentOslobodjenja numeric, FaktorOsobni numeric, PrvaPoreznaStopa numeric,
               PrvaPoreznaGranica numeric, DrugaPoreznaStopa numeric, DrugaPoreznaGranica numeric,
               PostotakUmanjenjaDoprinosaNaPlacu numeric, PostotakPromjeneOsnoviceDoprinosaZaPlacu numeric,
               PostotakPrimjeneOsnoviceMIO1 numeric, IznosBrutoPlaceSvihPoslodavaca numeric,
               OznakaNacinaUmanjenjaOsnoviceMIO1 text)
LANGUAGE plpgsql STABLE AS $$
#variable_conflict use_column
DECLARE
    obr PlacaObracunParametri%ROWTYPE;
BEGIN
    SELECT * INTO obr FROM PlacaObracunParametri WHERE ID = obracun;
    RETURN QUERY
    WITH pre AS (
        SELECT P.OpcinaID, coalesce(OP.PrirezPostotak, 0) AS Prirez
          FROM KadrovskaDjelatniciPrebivalista P LEFT JOIN Opcine OP ON OP.ID = P.OpcinaID
         WHERE P.DjelatnikID = djelatnik AND P.OdDatuma::date <= obr.DatumIsplate::date
           AND (P.DoDatuma IS NULL OR P.DoDatuma::date >= obr.DatumIsplate::date)
         ORDER BY P.OdDatuma DESC LIMIT 1),
    grupa AS (
        SELECT GrupaPorezaID FROM PlacaDjelatnikPorez
         WHERE DjelatnikID = djelatnik AND VrstaDohotkaID = obr.VrstaDohotkaID
           AND VaziOdDatuma::date <= obr.DatumIsplate::date
         ORDER BY VaziOdDatuma DESC LIMIT 1),
    porez AS (SELECT T.* FROM grupa, PlacaPorezNaDan(grupa.GrupaPorezaID, obr.DatumIsplate::date) T),
    grad AS (SELECT S.* FROM pre, PlacaStopeOpcineNaDan(pre.OpcinaID, obr.DatumIsplate::date) S),
    osl AS (
        SELECT coalesce(FaktorOsobni, 1) AS FO,
               coalesce(FaktorObitelj, 0) + coalesce(FaktorDjeca, 0) + coalesce(FaktorInvalidnost, 0) AS KO
          FROM KadrovskaDjelatniciOslobodjenja
         WHERE DjelatnikID = djelatnik AND OdDatuma::date <= obr.DatumIsplate::date
           AND (DoDatuma IS NULL OR DoDatuma::date >= obr.DatumIsplate::date)
         ORDER BY OdDatuma DESC LIMIT 1),
    dop AS (
        SELECT * FROM PlacaDjelatnikDoprinos
         WHERE DjelatnikID = djelatnik AND VrstaDohotkaID = obr.VrstaDohotkaID
           AND VaziOdDatuma::date <= obr.DatumObracuna::date
         ORDER BY VaziOdDatuma DESC LIMIT 1),
    skup AS (
        SELECT D.ID FROM dop JOIN PlacaDoprinosi D ON D.GrupaDoprinosaID = dop.GrupaDoprinosaID
         WHERE D.VaziOdDatuma::date <= obr.DatumObracuna::date
         ORDER BY D.VaziOdDatuma DESC LIMIT 1)
    SELECT (SELECT M.StatusDjelatnikaID FROM KadrovskaDjelatniciRadnaMjesta M
             WHERE M.DjelatnikID = djelatnik AND M.RadnaOrganizacijaID = obr.RadnaOrganizacijaID
               AND M.OdDatuma::date <= obr.DatumIsplate::date
               AND (M.DoDatuma IS NULL OR M.DoDatuma::date >= obr.DatumIsplate::date)
             ORDER BY M.OdDatuma DESC LIMIT 1)::uuid,
           (SELECT OpcinaID FROM pre)::uuid,
           coalesce((SELECT grad.PrirezPostotak FROM grad), (SELECT Prirez FROM pre), 0)::numeric,
           (SELECT ID FROM porez)::uuid, (SELECT ID FROM skup)::uuid,
           coalesce((SELECT KO FROM osl), 0)::numeric, coalesce((SELECT FO FROM osl), 1)::numeric,
           coalesce((SELECT grad.PrvaPoreznaStopa FROM grad), 0)::numeric,
           coalesce((SELECT grad.PrvaPoreznaGranica FROM grad), 0)::numeric,
           coalesce((SELECT grad.DrugaPoreznaStopa FROM grad), 0)::numeric,
           coalesce((SELECT grad.DrugaPoreznaGranica FROM grad), 0)::numeric,
           (SELECT PostotakUmanjenjaDoprinosaNaPlacu FROM dop)::numeric,
           (SELECT PostotakPromjeneOsnoviceDoprinosaZaPlacu FROM dop)::numeric,
           coalesce((SELECT PostotakPrimjeneOsnoviceMIO1 FROM dop), 100)::numeric,
           (SELECT IznosBrutoPlaceSvihPoslodavaca FROM dop)::numeric,
           (SELECT OznakaNacinaUmanjenjaOsnoviceMIO1 FROM dop)::text;
END
$$;
