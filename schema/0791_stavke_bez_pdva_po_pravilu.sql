-- Which items of a sales document or receipt the amounts rule takes by their net line (quantity x
-- price less the discount, VAT per rate on the sum of those lines): their purpose keeps the tax out
-- of the price, their business unit has no consumption tax, no gross prices and no 4-decimal
-- amounts, and their goods are no advance. Every other item counts by its stored amount with
-- VAT. The header total, the receipt's VAT rows and the fiscal recapitulation all ask this one
-- function, so that they agree to the cent.
CREATE OR REPLACE FUNCTION StavkaBezPdvaPoPravilu(pPorezUCijeni smallint, pPorezNaPotrosnju smallint,
    pPoCijeniSaPDVom smallint, pCetiriDecimale smallint, pPredujam smallint)
RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(pPorezUCijeni, 1) = 0 AND coalesce(pPorezNaPotrosnju, 0) = 0
        AND coalesce(pPoCijeniSaPDVom, 0) = 0 AND coalesce(pCetiriDecimale, 0) = 0
        AND coalesce(pPredujam, 0) = 0
$$;

-- The items of a receipt for its tax recapitulation, with that answer per item (Neto).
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
    Neto boolean)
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
                PJ.OsnovnaCijenaNaDvijeDecimale, R.Predujam)
        FROM POSBlagajnaStavke S
        JOIN FakturiranjeRoba R ON R.ID = S.RobaID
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
                PJ.OsnovnaCijenaNaDvijeDecimale, R.Predujam)
        FROM FakturiranjeStavke S
        JOIN FakturiranjeRoba R ON R.ID = S.RobaID
        LEFT JOIN FakturiranjeNamjene N ON N.ID = S.NamjenaID
        JOIN FakturiranjeZaglavlja Z ON Z.ID = S.ZaglavljeID
        JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = Z.PoslovnaJedinicaID
        WHERE S.ZaglavljeID = pID
        ORDER BY S.RedniBroj;
    END IF;
END
$$;
