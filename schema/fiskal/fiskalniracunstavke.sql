-- The items of a receipt for its tax recapitulation (the till's items read here, a sales
-- document's through FiskalniRacunStavkeProdaje).
CREATE OR REPLACE FUNCTION FiskalniRacunStavke(pPOS boolean, pID uuid)
RETURNS TABLE (
    PDVPosto numeric,
    PorezNaPotrosnjuPosto numeric,
    PovratnaNaknadaIznos numeric,
    IzlazniIznos numeric,
    Oporezivo boolean,
    Osloboden boolean,
    Marza boolean,
    NePodlijeze boolean,
    PosebanPorez boolean,
    NazivPosebnogPoreza1 citext,
    StopaPosebnogPoreza1 numeric,
    OsnovicaPosebnogPoreza1 numeric,
    IznosPosebnogPoreza1 numeric,
    NazivPosebnogPoreza2 citext,
    StopaPosebnogPoreza2 numeric,
    OsnovicaPosebnogPoreza2 numeric,
    IznosPosebnogPoreza2 numeric,
    NazivPosebnogPoreza3 citext,
    StopaPosebnogPoreza3 numeric,
    OsnovicaPosebnogPoreza3 numeric,
    IznosPosebnogPoreza3 numeric,
    PorezNaPotrosnjuOsnovica numeric,
    PorezNaPotrosnjuIznos numeric,
    Neto boolean,
    VrstaNeoporezivog integer)
LANGUAGE plpgsql STABLE AS $$
#variable_conflict use_column
BEGIN
    IF pPOS THEN
        RETURN QUERY
        SELECT isnull(S.PorezNaDodanuVrijednostPosto, 0)::numeric,
            isnull(S.PorezNaPotrosnjuPosto, 0)::numeric,
            isnull(S.PovratnaNaknadaIznos, 0)::numeric,
            isnull(S.IzlazniIznos, 0)::numeric,
            isnull(N.Oporezivo, 0) = 1,
            isnull(R.FiskalizacijaOslobodenoPlacanjaPDVa, 0) = 1,
            isnull(R.FiskalizacijaPosebanPostupakOporezivanjaMarze, 0) = 1,
            isnull(R.FiskalizacijaNePodlijezeOporezivanju, 0) = 1,
            isnull(R.PosebanPorez, 0) = 1,
            coalesce(nullif(R.NazivPosebnogPoreza1, ''), 'Poseban porez 1')::citext,
            isnull(R.StopaPosebnogPoreza1, 0)::numeric,
            isnull(R.OsnovicaPosebnogPoreza1, 0)::numeric,
            isnull(R.IznosPosebnogPoreza1, 0)::numeric,
            coalesce(nullif(R.NazivPosebnogPoreza2, ''), 'Poseban porez 2')::citext,
            isnull(R.StopaPosebnogPoreza2, 0)::numeric,
            isnull(R.OsnovicaPosebnogPoreza2, 0)::numeric,
            isnull(R.IznosPosebnogPoreza2, 0)::numeric,
            coalesce(nullif(R.NazivPosebnogPoreza3, ''), 'Poseban porez 3')::citext,
            isnull(R.StopaPosebnogPoreza3, 0)::numeric,
            isnull(R.OsnovicaPosebnogPoreza3, 0)::numeric,
            isnull(R.IznosPosebnogPoreza3, 0)::numeric,
            (CASE WHEN isnull(S.PorezNaPotrosnjuPosto, 0) = 0 THEN 0 ELSE isnull(S.IzlazniIznos, 0)
                / (1 + isnull(S.PorezNaDodanuVrijednostPosto, 0) / 100 + S.PorezNaPotrosnjuPosto / 100) END)::numeric,
            (CASE WHEN isnull(S.PorezNaPotrosnjuPosto, 0) = 0 THEN 0 ELSE isnull(S.IzlazniIznos, 0)
                / (1 + isnull(S.PorezNaDodanuVrijednostPosto, 0) / 100 + S.PorezNaPotrosnjuPosto / 100) / 100
                * S.PorezNaPotrosnjuPosto END)::numeric,
            StavkaBezPdvaPoPravilu(N.PorezUCijeni, PJ.PorezNaPotrosnju, PJ.PoCijeniSaPDVom,
                PJ.OsnovnaCijenaNaDvijeDecimale, R.Predujam),
            CASE WHEN isnull(R.TuristickaPristojba, 0) = 1 THEN 5
                WHEN isnull(R.PosebnaNaknadaZaOkolis, 0) = 1 THEN 6
                WHEN isnull(R.PosebanPorezNaMotornaVozila, 0) = 1 THEN 7
                WHEN isnull(R.FiskalizacijaPosebanPostupakOporezivanjaMarze, 0) = 1 THEN 1
                WHEN isnull(R.FiskalizacijaPosebanPostupakPutnickeAgencije, 0) = 1 THEN 2
                WHEN isnull(R.FiskalizacijaPosebanPostupakUmjetnickaDjela, 0) = 1 THEN 3
                WHEN isnull(R.FiskalizacijaPosebanPostupakKolekcionarskiPredmeti, 0) = 1 THEN 4
                ELSE 0 END
        FROM POSBlagajnaStavke S
        LEFT JOIN FakturiranjeRoba R ON R.ID = S.RobaID
        LEFT JOIN FakturiranjeNamjene N ON N.ID = S.NamjenaID
        JOIN POSBlagajnaZaglavlja Z ON Z.ID = S.ZaglavljeID
        JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = Z.PoslovnaJedinicaID
        WHERE S.ZaglavljeID = pID
        ORDER BY S.RedniBroj;
    ELSE
        RETURN QUERY
        SELECT F.PDVPosto, F.PorezNaPotrosnjuPosto, F.PovratnaNaknadaIznos, F.IzlazniIznos, F.Oporezivo,
            F.Osloboden, F.Marza, F.NePodlijeze, F.PosebanPorez, F.NazivPosebnogPoreza1, F.StopaPosebnogPoreza1,
            F.OsnovicaPosebnogPoreza1, F.IznosPosebnogPoreza1, F.NazivPosebnogPoreza2, F.StopaPosebnogPoreza2,
            F.OsnovicaPosebnogPoreza2, F.IznosPosebnogPoreza2, F.NazivPosebnogPoreza3, F.StopaPosebnogPoreza3,
            F.OsnovicaPosebnogPoreza3, F.IznosPosebnogPoreza3, F.PorezNaPotrosnjuOsnovica,
            F.PorezNaPotrosnjuIznos, F.Neto, F.VrstaNeoporezivog
        FROM FakturiranjeZaglavlja Z
        CROSS JOIN (SELECT array_agg(CAST(ROW(S.RedniBroj, S.RobaID, S.NamjenaID, S.PorezNaDodanuVrijednostPosto,
                S.PorezNaPotrosnjuPosto, S.PovratnaNaknadaIznos, S.IzlazniIznos)
                AS FakturiranjeStavkeZaRekapitulaciju) ORDER BY S.RedniBroj) AS Redovi
            FROM FakturiranjeStavke S WHERE S.ZaglavljeID = pID) X
        -- (The rows as a column, not a sub-select, so that the server takes the function's query
        -- into this one.)
        CROSS JOIN LATERAL FiskalniRacunStavkeProdaje(Z.PoslovnaJedinicaID, X.Redovi) F
        WHERE Z.ID = pID
        ORDER BY F.RedniBroj;
    END IF;
END
$$;
