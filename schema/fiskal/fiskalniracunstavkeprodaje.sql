-- The sales items' rows for their tax recapitulation from a set of item rows (the stored items
-- of a document, or the rows a save is about to store, each value already of its column's type),
-- with the business unit whose rules decide which items are summed net. A document without a
-- unit (an invoice made from a work order that has none) keeps all of its items: none of a
-- unit's own rules (consumption tax, prices with VAT, 4-decimal amounts) apply to it, as its
-- items were computed and as its total without document discounts is summed. FiskalniRacunStavke
-- reads a stored sales document through it, so the rule has one copy.
CREATE OR REPLACE FUNCTION FiskalniRacunStavkeProdaje(pPoslovnaJedinicaID uuid,
    pStavke FakturiranjeStavkeZaRekapitulaciju[])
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
    VrstaNeoporezivog integer,
    RedniBroj integer)
LANGUAGE sql STABLE AS $$
        SELECT isnull(S.v, 0)::numeric,
            isnull(S.p, 0)::numeric,
            isnull(S.ni, 0)::numeric,
            isnull(S.i, 0)::numeric,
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
            (CASE WHEN isnull(S.p, 0) = 0 THEN 0 ELSE isnull(S.i, 0)
                / (1 + isnull(S.v, 0) / 100 + S.p / 100) END)::numeric,
            (CASE WHEN isnull(S.p, 0) = 0 THEN 0 ELSE isnull(S.i, 0)
                / (1 + isnull(S.v, 0) / 100 + S.p / 100) / 100
                * S.p END)::numeric,
            StavkaBezPdvaPoPravilu(N.PorezUCijeni, PJ.PorezNaPotrosnju, PJ.PoCijeniSaPDVom,
                PJ.OsnovnaCijenaNaDvijeDecimale, R.Predujam),
            CASE WHEN isnull(R.TuristickaPristojba, 0) = 1 THEN 5
                WHEN isnull(R.PosebnaNaknadaZaOkolis, 0) = 1 THEN 6
                WHEN isnull(R.PosebanPorezNaMotornaVozila, 0) = 1 THEN 7
                WHEN isnull(R.FiskalizacijaPosebanPostupakOporezivanjaMarze, 0) = 1 THEN 1
                WHEN isnull(R.FiskalizacijaPosebanPostupakPutnickeAgencije, 0) = 1 THEN 2
                WHEN isnull(R.FiskalizacijaPosebanPostupakUmjetnickaDjela, 0) = 1 THEN 3
                WHEN isnull(R.FiskalizacijaPosebanPostupakKolekcionarskiPredmeti, 0) = 1 THEN 4
                ELSE 0 END,
            S.rb
        FROM unnest(pStavke) WITH ORDINALITY S
        LEFT JOIN FakturiranjeRoba R ON R.ID = S.roba
        LEFT JOIN FakturiranjeNamjene N ON N.ID = S.namjena
        LEFT JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = pPoslovnaJedinicaID
        ORDER BY S.rb, S.ordinality
$$;
