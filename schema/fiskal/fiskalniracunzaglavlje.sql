-- What the fiscal requests read of a receipt's header (a till receipt when pPOS, else a sales
-- document), in one call: the header with its unit, the entity's tax number, the clerk, card,
-- document kind, register and buyer looked up by key, and whether the entity was in the VAT
-- system on the header's date. A PL/pgSQL function keeps its plans for the session, so the
-- statement is planned once per connection rather than on every receipt.
-- The entity, the document kind and the register must exist: a missing one reads as NULL in
-- OIB, FiskalizirajKaoPrateciDokument or FiskalnaOznakaBlagajne (a present one with an empty
-- column as ''), and the caller treats the header as not found, as an inner join would.
CREATE OR REPLACE FUNCTION FiskalniRacunZaglavlje(pPOS boolean, pID uuid)
RETURNS TABLE (
    RadnaOrganizacijaID uuid,
    OIB citext,
    DjelatnikOIB citext,
    FisOznakaSlijednosti citext,
    FiskalnaOznakaPJ citext,
    FisNacinPlacanjaZaOstalo citext,
    RobnoRadiExportRacuna boolean,
    RobnoRadiExportRacunaUXML boolean,
    RobnoPutanjaZaExportRacuna citext,
    FiskalizirajPodOstalo boolean,
    FiskalizirajKaoPrateciDokument boolean,
    BrojPratecegDokumenta integer,
    Datum timestamp,
    FisDatumVrijemeIzdavanja timestamp,
    Gotovina numeric,
    Cekovi numeric,
    Kartice numeric,
    Kredit numeric,
    Ostalo numeric,
    IznosNaDokument numeric,
    Odgoda numeric,
    UkupnoNaciniPlacanja numeric,
    IznosUkupnoPotrazuje numeric,
    FisOznakaParagonRacuna citext,
    FisZastitniKodIzdavatelja citext,
    FisJIR citext,
    FisZastitniKodJeBezPotpisa boolean,
    FisOznakaNaknadneDostave boolean,
    USustavuPDVaNaDan boolean,
    Broj integer,
    FiskalniBroj integer,
    FiskalnaOznakaBlagajne citext,
    KupacOIB citext,
    Kupac_DrzavaOznakaDvoslovna citext,
    NagradaGotovina numeric,
    NagradaKartice numeric,
    NagradaCek numeric,
    NagradaOstalo numeric,
    UkupnoNagrada numeric,
    OznakaPratecegDokumenta citext)
LANGUAGE plpgsql STABLE AS $$
#variable_conflict use_column
BEGIN
    IF pPOS THEN
        RETURN QUERY
        SELECT Z.RadnaOrganizacijaID,
            (SELECT coalesce(RO.PorezniBroj, '') FROM RadneOrganizacije RO WHERE RO.ID = Z.RadnaOrganizacijaID)::citext,
            (SELECT DJ.OIB FROM FakturiranjeDjelatnici DJ WHERE DJ.ID = Z.FakturiraID)::citext,
            PJ.FisOznakaSlijednosti::citext, PJ.FiskalnaOznakaPJ::citext, PJ.FisNacinPlacanjaZaOstalo::citext,
            isnull(PJ.RobnoRadiExportRacuna, 0) = 1, isnull(PJ.RobnoRadiExportRacunaUXML, 0) = 1,
            PJ.RobnoPutanjaZaExportRacuna::citext,
            isnull((SELECT K.FiskalizirajPodOstalo FROM FakturiranjeKartice K WHERE K.ID = Z.KarticaID), 0) = 1,
            (SELECT isnull(DOK.FiskalizirajKaoPrateciDokument, 0) = 1 FROM FakturiranjeDokumenti DOK
              WHERE DOK.ID = Z.DokumentFakturiranjaID),
            Z.BrojPratecegDokumenta::integer, Z.Datum::timestamp, Z.FisDatumVrijemeIzdavanja::timestamp,
            Z.Gotovina::numeric, Z.Cekovi::numeric, Z.Kartice::numeric, Z.Kredit::numeric, Z.Ostalo::numeric,
            Z.IznosNaDokument::numeric, Z.Odgoda::numeric,
            (isnull(Z.Gotovina, 0) + isnull(Z.Cekovi, 0) + isnull(Z.Kartice, 0) + isnull(Z.Kredit, 0)
              + isnull(Z.Ostalo, 0) + isnull(Z.IznosNaDokument, 0) + isnull(Z.Odgoda, 0))::numeric,
            Z.IznosUkupnoPotrazuje::numeric, Z.FisOznakaParagonRacuna::citext,
            Z.FisZastitniKodIzdavatelja::citext, Z.FisJIR::citext,
            isnull(Z.FisZastitniKodJeBezPotpisa, 0) = 1, isnull(Z.FisOznakaNaknadneDostave, 0) = 1,
            coalesce((SELECT coalesce(P.USustavuPDVa::text, '0') FROM RadneOrganizacijePravnostIPDV P
                      WHERE P.RadnaOrganizacijaID = Z.RadnaOrganizacijaID AND P.OdDatuma <= CAST(Z.Datum AS date)
                        AND (P.DoDatuma IS NULL OR P.DoDatuma >= CAST(Z.Datum AS date))
                      ORDER BY P.OdDatuma LIMIT 1),
                     (SELECT RO.USustavuPDVa::text FROM RadneOrganizacije RO WHERE RO.ID = Z.RadnaOrganizacijaID))
              = '1',
            Z.Broj::integer, NULL::integer,
            (SELECT coalesce(B.FiskalnaOznakaBlagajne, '') FROM POSBlagajnaBlagajne B
              WHERE B.ID = Z.PosBlagajnaBlagajnaID)::citext,
            (SELECT PP.PorezniBroj FROM PoslovniPartneri PP WHERE PP.ID = Z.PoslovniPartnerID)::citext,
            isnull((SELECT D.OznakaDvoslovna FROM PoslovniPartneri PP JOIN Drzave D ON D.ID = PP.DrzavaID
                    WHERE PP.ID = Z.PoslovniPartnerID LIMIT 1), '')::citext,
            Z.NagradaGotovina::numeric, Z.NagradaKartice::numeric, Z.NagradaCek::numeric,
            Z.NagradaOstalo::numeric,
            (isnull(Z.NagradaGotovina, 0) + isnull(Z.NagradaKartice, 0) + isnull(Z.NagradaCek, 0)
              + isnull(Z.NagradaOstalo, 0))::numeric,
            NULL::citext
        FROM POSBlagajnaZaglavlja Z
        JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = Z.PoslovnaJedinicaID
        WHERE Z.ID = pID;
    ELSE
        RETURN QUERY
        SELECT Z.RadnaOrganizacijaID,
            (SELECT coalesce(RO.PorezniBroj, '') FROM RadneOrganizacije RO WHERE RO.ID = Z.RadnaOrganizacijaID)::citext,
            (SELECT DJ.OIB FROM FakturiranjeDjelatnici DJ WHERE DJ.ID = Z.FakturiraID)::citext,
            PJ.FisOznakaSlijednosti::citext, PJ.FiskalnaOznakaPJ::citext, PJ.FisNacinPlacanjaZaOstalo::citext,
            isnull(PJ.RobnoRadiExportRacuna, 0) = 1, isnull(PJ.RobnoRadiExportRacunaUXML, 0) = 1,
            PJ.RobnoPutanjaZaExportRacuna::citext,
            isnull((SELECT K.FiskalizirajPodOstalo FROM FakturiranjeKartice K WHERE K.ID = Z.KarticaID), 0) = 1,
            (SELECT isnull(DOK.FiskalizirajKaoPrateciDokument, 0) = 1 FROM FakturiranjeDokumenti DOK
              WHERE DOK.ID = Z.DokumentFakturiranjaID),
            Z.BrojPratecegDokumenta::integer, Z.Datum::timestamp, Z.FisDatumVrijemeIzdavanja::timestamp,
            Z.Gotovina::numeric, Z.Cekovi::numeric, Z.Kartice::numeric, Z.Kredit::numeric, Z.Ostalo::numeric,
            Z.IznosNaDokument::numeric, Z.Odgoda::numeric,
            (isnull(Z.Gotovina, 0) + isnull(Z.Cekovi, 0) + isnull(Z.Kartice, 0) + isnull(Z.Kredit, 0)
              + isnull(Z.Ostalo, 0))::numeric,
            Z.IznosUkupnoPotrazuje::numeric, Z.FisOznakaParagonRacuna::citext,
            Z.FisZastitniKodIzdavatelja::citext, Z.FisJIR::citext,
            isnull(Z.FisZastitniKodJeBezPotpisa, 0) = 1, isnull(Z.FisOznakaNaknadneDostave, 0) = 1,
            coalesce((SELECT coalesce(P.USustavuPDVa::text, '0') FROM RadneOrganizacijePravnostIPDV P
                      WHERE P.RadnaOrganizacijaID = Z.RadnaOrganizacijaID AND P.OdDatuma <= CAST(Z.Datum AS date)
                        AND (P.DoDatuma IS NULL OR P.DoDatuma >= CAST(Z.Datum AS date))
                      ORDER BY P.OdDatuma LIMIT 1),
                     (SELECT RO.USustavuPDVa::text FROM RadneOrganizacije RO WHERE RO.ID = Z.RadnaOrganizacijaID))
              = '1',
            Z.Broj::integer, Z.FiskalniBroj::integer,
            (SELECT coalesce(DOK.FiskalnaOznakaBlagajne, '') FROM FakturiranjeDokumenti DOK
              WHERE DOK.ID = Z.DokumentFakturiranjaID)::citext,
            (SELECT PP.PorezniBroj FROM PoslovniPartneri PP WHERE PP.ID = Z.PoslovniPartnerID)::citext,
            isnull((SELECT D.OznakaDvoslovna FROM PoslovniPartneri PP JOIN Drzave D ON D.ID = PP.DrzavaID
                    WHERE PP.ID = Z.PoslovniPartnerID LIMIT 1), '')::citext,
            Z.NagradaGotovina::numeric, Z.NagradaKartice::numeric, Z.NagradaCek::numeric,
            Z.NagradaOstalo::numeric,
            (isnull(Z.NagradaGotovina, 0) + isnull(Z.NagradaKartice, 0) + isnull(Z.NagradaCek, 0)
              + isnull(Z.NagradaOstalo, 0))::numeric,
            Z.OznakaPratecegDokumenta::citext
        FROM FakturiranjeZaglavlja Z
        JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = Z.PoslovnaJedinicaID
        WHERE Z.ID = pID;
    END IF;
END
$$;
