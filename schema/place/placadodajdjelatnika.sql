-- Puts an employee into a run: his payroll header with what his master data say on the run's
-- days (PlacaPodaciDjelatnika), his IP-form identifier, cost centre and municipality's rates row, a contribution row for every contribution of his group's set on
-- the calculation day and a row for each of his active deductions in the entity. Returns the
-- header; an employee already in the run keeps his.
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
    INSERT INTO PlacaZaglavlja (RedniBroj, RadnaOrganizacijaID, ObracunID, DjelatnikID, StatusDjelatnikaID,
                                OpcinaID, PrirezPostotak, PoreziID, DoprinosiID, KoeficijentOslobodjenja,
                                PZ_FaktorOsobni, PZ_PrvaPoreznaStopa, PZ_PrvaPoreznaGranica,
                                PZ_DrugaPoreznaStopa, PZ_DrugaPoreznaGranica,
                                PostotakUmanjenjaDoprinosaNaPlacu, PostotakPromjeneOsnoviceDoprinosaZaPlacu,
                                PostotakPrimjeneOsnoviceMIO1, IznosBrutoPlaceSvihPoslodavaca,
                                OznakaNacinaUmanjenjaOsnoviceMIO1)
    SELECT (SELECT coalesce(max(RedniBroj), 0) + 1 FROM PlacaZaglavlja WHERE ObracunID = obracun),
           obr.RadnaOrganizacijaID, obracun, djelatnik, P.*
      FROM PlacaPodaciDjelatnika(obracun, djelatnik) P
    RETURNING ID INTO novi;
    -- The employee's identifier of the annual IP form and his cost centre, as the review shows them,
    -- and the municipality's rates row of the payment day under which he is taxed (none: his tax
    -- group's rates hold).
    UPDATE PlacaZaglavlja Z SET PlacaIdentifikatorObrazacIPID = K.PlacaIdentifikatorObrazacIpID,
                                DjelatnikMjestoTroskaID = K.MjestoTroskaID,
                                OpcinaPorezID = (SELECT S.ID FROM PlacaStopeOpcineNaDan(Z.OpcinaID,
                                                                                       obr.DatumIsplate::date) S)
      FROM KadrovskaDjelatnici K
     WHERE Z.ID = novi AND K.ID = djelatnik;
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
    PERFORM PlacaObustaveZaglavlja(novi);
    RETURN novi;
END
$$;
