-- Puts an employee into a run: his payroll header with what his master data say on the run's
-- days (the municipality of his residence and its surtax, his tax group's row on the payment
-- day with the municipality's own rates, his personal factor and relief coefficient, his
-- contribution settings), a contribution row for every contribution of his group's set on the
-- calculation day and a row for each of his active deductions in the entity. A municipality's
-- own rates are taken at the share of the general rates that his tax group keeps (a young
-- worker's group at half the rates pays half the city's rates, one at none pays none). Returns the header; an employee already in the run keeps his.
CREATE OR REPLACE FUNCTION PlacaDodajDjelatnika(obracun uuid, djelatnik uuid) RETURNS uuid
LANGUAGE plpgsql AS $$
DECLARE
    obr PlacaObracunParametri%ROWTYPE;
    novi uuid;
BEGIN
    SELECT * INTO obr FROM PlacaObracunParametri WHERE ID = obracun;
    SELECT ID INTO novi FROM PlacaZaglavlja WHERE ObracunID = obracun AND DjelatnikID = djelatnik;
    IF novi IS NOT NULL THEN
        RETURN novi;
    END IF;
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
    opce AS (
        SELECT max(T.PrvaPoreznaStopa) AS r1, max(T.DrugaPoreznaStopa) AS r2
          FROM PlacaGrupaPoreza G, PlacaPorezNaDan(G.ID, obr.DatumIsplate::date) T
         WHERE G.VrstaDohotkaID = obr.VrstaDohotkaID),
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
    INSERT INTO PlacaZaglavlja (RedniBroj, RadnaOrganizacijaID, ObracunID, DjelatnikID, StatusDjelatnikaID,
                                OpcinaID, PrirezPostotak, PoreziID, DoprinosiID, KoeficijentOslobodjenja,
                                PZ_FaktorOsobni, PZ_PrvaPoreznaStopa, PZ_PrvaPoreznaGranica,
                                PZ_DrugaPoreznaStopa, PZ_DrugaPoreznaGranica,
                                PostotakUmanjenjaDoprinosaNaPlacu, PostotakPromjeneOsnoviceDoprinosaZaPlacu,
                                PostotakPrimjeneOsnoviceMIO1, IznosBrutoPlaceSvihPoslodavaca,
                                OznakaNacinaUmanjenjaOsnoviceMIO1)
    SELECT (SELECT coalesce(max(RedniBroj), 0) + 1 FROM PlacaZaglavlja WHERE ObracunID = obracun),
           obr.RadnaOrganizacijaID, obracun, djelatnik,
           (SELECT M.StatusDjelatnikaID FROM KadrovskaDjelatniciRadnaMjesta M
             WHERE M.DjelatnikID = djelatnik AND M.RadnaOrganizacijaID = obr.RadnaOrganizacijaID
               AND M.OdDatuma::date <= obr.DatumIsplate::date
               AND (M.DoDatuma IS NULL OR M.DoDatuma::date >= obr.DatumIsplate::date)
             ORDER BY M.OdDatuma DESC LIMIT 1),
           (SELECT OpcinaID FROM pre), coalesce((SELECT Prirez FROM pre), 0),
           (SELECT ID FROM porez), (SELECT ID FROM skup),
           coalesce((SELECT KO FROM osl), 0), coalesce((SELECT FO FROM osl), 1),
           coalesce((SELECT CASE WHEN opce.r1 > 0 THEN grad.PrvaPoreznaStopa * porez.PrvaPoreznaStopa / opce.r1 END
                       FROM grad, porez, opce), 0),
           coalesce((SELECT grad.PrvaPoreznaGranica FROM grad), 0),
           coalesce((SELECT CASE WHEN opce.r2 > 0 THEN grad.DrugaPoreznaStopa * porez.DrugaPoreznaStopa / opce.r2 END
                       FROM grad, porez, opce), 0),
           coalesce((SELECT grad.DrugaPoreznaGranica FROM grad), 0),
           (SELECT PostotakUmanjenjaDoprinosaNaPlacu FROM dop),
           (SELECT PostotakPromjeneOsnoviceDoprinosaZaPlacu FROM dop),
           coalesce((SELECT PostotakPrimjeneOsnoviceMIO1 FROM dop), 100),
           (SELECT IznosBrutoPlaceSvihPoslodavaca FROM dop),
           (SELECT OznakaNacinaUmanjenjaOsnoviceMIO1 FROM dop)
    RETURNING ID INTO novi;
    INSERT INTO PlacaDoprinosiPrometna (ZaglavljeID, OsnovniDoprinosiStavkeID, Naziv, Postotak, IzPlace,
                                        NajmanjaOsnovica, NajvecaOsnovica, BrutoUmanjenjeDonjaGranica,
                                        BrutoUmanjenjeGornjaGranica, BrutoUmanjenjeKoeficijent,
                                        BrutoUmanjenjeFiksniIznos, BrutoUmanjenjeNemaPravo,
                                        IznosOsnovice, IznosDoprinosa, BrutoOsnovica)
    SELECT novi, V.ID, O.Naziv, V.BrutoPostotak, coalesce(V.DoprinosIzPlace, 0), V.NajmanjaOsnovica,
           V.NajvecaOsnovica, V.BrutoUmanjenjeDonjaGranica, V.BrutoUmanjenjeGornjaGranica,
           V.BrutoUmanjenjeKoeficijent, V.BrutoUmanjenjeFiksniIznos, coalesce(V.BrutoUmanjenjeNemaPravo, 0), 0, 0, 0
      FROM PlacaZaglavlja Z
      JOIN PlacaDoprinosiStavke S ON S.ZaglavljeID = Z.DoprinosiID
      JOIN PlacaOsnovniDoprinosi O ON O.ID = S.OsnovniDoprinosID
      JOIN LATERAL (
          SELECT X.* FROM PlacaOsnovniDoprinosiStavke X
           WHERE X.ZaglavljeID = O.ID AND X.VaziOdDatuma::date <= obr.DatumObracuna::date
           ORDER BY X.VaziOdDatuma DESC, X.RedniBroj DESC LIMIT 1) V ON true
     WHERE Z.ID = novi
     ORDER BY S.RedniBroj;
    -- A row for each active deduction of his in the entity, to be calculated with the payroll.
    INSERT INTO PlacaObustavePrometna (ZaglavljeID, DjelatnikObustaveID, Iznos)
    SELECT novi, DJ.ID, 0
      FROM PlacaDjelatnikObustave DJ JOIN PlacaObustave O ON O.ID = DJ.ZaglavljeID
     WHERE DJ.DjelatnikID = djelatnik AND DJ.ObustavaAktivna = 1
       AND O.RadnaOrganizacijaID = obr.RadnaOrganizacijaID AND O.VrstaDohotkaID = obr.VrstaDohotkaID;
    RETURN novi;
END
$$;
