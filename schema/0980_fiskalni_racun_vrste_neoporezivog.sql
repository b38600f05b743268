-- The items of a receipt for its tax recapitulation, with the answer of StavkaBezPdvaPoPravilu per
-- item (Neto) and the row of the e-invoice's VAT breakdown an untaxed item belongs to
-- (VrstaNeoporezivog, in the e-invoice writer's order: 5 tourist tax, 6 environmental fee, 7 special
-- tax on motor vehicles, 1 margin scheme, 2 travel agents, 3 works of art, 4 collector's items,
-- 0 any other), so that document discounts take each such row on its own as the page and the
-- e-invoice do. An item without goods takes part too (as untaxed when its purpose is not taxable):
-- the header total counts it, so the tax elements must not leave it out.
DROP FUNCTION IF EXISTS FiskalniRacunStavke(boolean, uuid);
CREATE FUNCTION FiskalniRacunStavke(pPOS boolean, pID uuid)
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
        FROM FakturiranjeStavke S
        LEFT JOIN FakturiranjeRoba R ON R.ID = S.RobaID
        LEFT JOIN FakturiranjeNamjene N ON N.ID = S.NamjenaID
        JOIN FakturiranjeZaglavlja Z ON Z.ID = S.ZaglavljeID
        JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = Z.PoslovnaJedinicaID
        WHERE S.ZaglavljeID = pID
        ORDER BY S.RedniBroj;
    END IF;
END
$$;
