-- The items of a receipt as its tax recapitulation reads them (a till receipt when pPOS, else a
-- sales document), in item order: rates, amounts, the purpose's and the goods' tax flags and the
-- goods' three special taxes, nulls as 0 (default names for the special taxes), and the
-- consumption tax's base and amount. Only items of a header with a business unit count. A
-- PL/pgSQL function keeps its plans for the session: the join is planned once per connection.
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
    PorezNaPotrosnjuIznos numeric)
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
                * S.PorezNaPotrosnjuPosto END)::numeric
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
                * S.PorezNaPotrosnjuPosto END)::numeric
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
