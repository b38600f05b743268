-- Whether a line's prices changed on the prices' path (`preracun_zbog_korekcije`) are the ones the
-- recalculation for corrected prices derives for it from the database (rows as JSON, names in lower
-- case), read as the recalculation reads them: the goods item's tax at its rate on the document's
-- date; the price list of the document's unit, or of the main web warehouse the consignment
-- warehouses take theirs from: the partner's valid contract list, else the unit's valid sales list,
-- in the home currency of the document's date, the newest row of the goods item; the rebate by its
-- rule (the contract list's, the partner's contract rebate of the item or of its classifier, the
-- sales list's, or the rebate group's beside an item); the planned price of the unit's planned list.
-- A line changes only when the recalculation would select it: a goods item with a list price, an
-- output document of the classes "Računi", "Gotovinski računi", "Prodaja" for the selling price,
-- rebate and amount, an input document of the receipt and stock-taking classes for the selling
-- prices and the planned purchase price (a missing purchase amount else as 0). The selling price
-- is the list price (with its rebate), or, in a unit that keeps prices with tax and its purpose
-- keeping the tax out, the net price the line's unchanged amount gives. The amounts follow as it writes them: quantity × the unit price
-- with tax less the rebate (rounded to cents, or as it is in a unit that keeps net prices), the
-- rebate per unit and amount, the selling amounts, the margin of the selling amount less the
-- purchase amount, a piece and in per cent of the purchase amount. A value stored to four
-- decimals may differ by half a unit of its last place (and a quantity's last binary digits by a
-- trillionth of the value).
CREATE OR REPLACE FUNCTION welmo_putevi.CijenePreracuna(stari jsonb, novi jsonb) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
#variable_conflict use_variable
DECLARE
    izlaz boolean := EXISTS (SELECT 1 FROM unnest(ARRAY['izlaznacijena', 'izlazniiznos', 'izlaznirabatposto',
                                                        'izlaznirabatcijena', 'izlaznirabatiznos']) c
                              WHERE stari -> c IS DISTINCT FROM novi -> c);
    prodajna boolean := EXISTS (SELECT 1 FROM unnest(ARRAY['prodajnacijenabezpdva', 'prodajniiznosbezpdva',
                                                           'prodajnacijenaspdvom', 'prodajniiznosspdvom']) c
                                 WHERE stari -> c IS DISTINCT FROM novi -> c);
    nabavna boolean := EXISTS (SELECT 1 FROM unnest(ARRAY['ulaznacijena', 'ulaznanabavnacijena',
                                                          'ulaznanabavnacijenaiznos']) c
                                WHERE stari -> c IS DISTINCT FROM novi -> c);
    ostatak boolean := EXISTS (SELECT 1 FROM unnest(ARRAY['izlazniiznos', 'izlaznirabatposto', 'izlaznirabatcijena',
                                                          'izlaznirabatiznos']) c
                                WHERE stari -> c IS DISTINCT FROM novi -> c);
    marza boolean := EXISTS (SELECT 1 FROM unnest(ARRAY['ruciznos', 'ruccijena', 'rucposto']) c
                              WHERE stari -> c IS DISTINCT FROM novi -> c);
    q numeric := coalesce((novi ->> 'izlaznakolicina')::numeric, 0);
    uq numeric := coalesce((novi ->> 'ulaznakolicina')::numeric, 0);
    pn numeric := coalesce((novi ->> 'povratnanaknadacijena')::numeric, 0);
    stopa numeric := coalesce((novi ->> 'poreznadodanuvrijednostposto')::numeric, 0);
    cijena numeric := coalesce((novi ->> 'izlaznacijena')::numeric, 0);
    rabat numeric := coalesce((novi ->> 'izlaznirabatposto')::numeric, 0);
    iznos numeric := coalesce((novi ->> 'izlazniiznos')::numeric, 0);
    rabatCijena numeric := coalesce((novi ->> 'izlaznirabatcijena')::numeric, 0);
    rabatIznos numeric := coalesce((novi ->> 'izlaznirabatiznos')::numeric, 0);
    iznosBez numeric := coalesce((novi ->> 'prodajniiznosbezpdva')::numeric, 0);
    iznosSPdv numeric := coalesce((novi ->> 'prodajniiznosspdvom')::numeric, 0);
    ruc numeric := coalesce((novi ->> 'ruciznos')::numeric, 0);
    rucCijena numeric := coalesce((novi ->> 'ruccijena')::numeric, 0);
    rucPosto numeric := coalesce((novi ->> 'rucposto')::numeric, 0);
    bez numeric := coalesce((novi ->> 'prodajnacijenabezpdva')::numeric, 0);
    sPdv numeric := coalesce((novi ->> 'prodajnacijenaspdvom')::numeric, 0);
    nabavnaCijena numeric := coalesce((novi ->> 'ulaznanabavnacijena')::numeric, 0);
    nabavniIznos numeric := coalesce((novi ->> 'ulaznanabavnacijenaiznos')::numeric, 0);
BEGIN
    RETURN EXISTS (
        WITH l AS (
            SELECT z.Datum, z.PoslovniPartnerID, z.PoslovnaJedinicaID, r.ID AS RobaID, r.KlasifikatorID,
                   r.PorezNaDodanuVrijednostID AS PdvID,
                   coalesce((SELECT ps.Stopa FROM public.PoreziNaDodanuVrijednostStavke ps
                              WHERE ps.ZaglavljeID = r.PorezNaDodanuVrijednostID AND ps.OdDatuma <= z.Datum
                              ORDER BY ps.OdDatuma DESC LIMIT 1), 0)::numeric AS Stopa,
                   -- A stock-taking is an input document for the run however its kind is marked:
                   -- the window's one class "Inventura" takes it so whatever its selection.
                   (coalesce(d.Ulazni, 0) = 1 OR k.Naziv = 'Inventura') AS Ulaz,
                   coalesce(d.NabavnaCijenaDokumentaJePlanskaCijena, 0) = 1 AS Planska, k.Naziv::text AS Klasa,
                   coalesce((SELECT n.PorezUCijeni = 1 FROM public.FakturiranjeNamjene n
                              WHERE n.ID = (novi ->> 'namjenaid')::uuid), false) AS PorezUCijeni,
                   pj.RobnoPlanskiCjenikID AS Plan
              FROM public.FakturiranjeZaglavlja z
              JOIN public.FakturiranjeRoba r ON r.ID = (novi ->> 'robaid')::uuid
              JOIN public.FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID
              JOIN public.FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID
              JOIN public.FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID
             WHERE z.ID = (novi ->> 'zaglavljeid')::uuid),
        c AS (
            SELECT l.*, coalesce(cpj.PoCijeniSaPDVom, 0) = 1 AS SPDVom,
                   CAST(coalesce(CASE WHEN uc.Ima = 1 THEN uc.CijenaSPDV END, CASE WHEN pc.Ima = 1 THEN pc.CijenaSPDV END)
                        AS numeric) / (1 + l.Stopa / 100) AS Osnovna,
                   CAST(CASE WHEN uc.Ima = 1 THEN coalesce(uc.Rabat, 0) WHEN urr.Rabat IS NOT NULL THEN urr.Rabat
                             WHEN urk.Rabat IS NOT NULL THEN urk.Rabat WHEN pc.Ima = 1 THEN coalesce(pc.Rabat, 0)
                             ELSE 0 END AS numeric) AS UgovorniRabat,
                   (uc.Ima IS NULL AND urr.Rabat IS NULL AND urk.Rabat IS NULL AND pc.Ima = 1
                    AND pop.PopustUzStavku IS NOT NULL) AS RabatGrupe,
                   CAST(pop.PopustUzStavku AS numeric) AS PopustUzStavku,
                   CAST(coalesce(pl.Planska, 0) AS numeric) AS CijenaPlanska
              FROM l
              JOIN public.FakturiranjePoslovneJedinice cpj
                ON cpj.ID = l.PoslovnaJedinicaID OR coalesce(cpj.WebGlavnoSkladiste, 0) = 1
              LEFT JOIN LATERAL (
                  SELECT 1 AS Ima, cs.CijenaSPDV, cs.Rabat
                    FROM public.FakturiranjeUgovorniCjenikZaglavlja ch
                    JOIN public.FakturiranjeUgovorniCjenikStavke cs ON cs.ZaglavljeID = ch.ID
                   WHERE ch.PoslovniPartnerID = l.PoslovniPartnerID AND ch.PoslovnaJedinicaID = cpj.ID
                     AND coalesce(ch.Vazeci, 0) = 1 AND cs.RobaID = l.RobaID
                     AND ch.ValutaID IN (SELECT t.ValutaID FROM public.ValuteTecajevi t
                                          WHERE t.OdDatuma <= l.Datum::date AND t.DoDatuma >= l.Datum::date)
                   ORDER BY cs.RedniBroj DESC LIMIT 1) uc ON true
              LEFT JOIN LATERAL (
                  SELECT 1 AS Ima, cs.CijenaSPDV, cs.Rabat
                    FROM public.FakturiranjeProdajniCjenikZaglavlja ch
                    JOIN public.FakturiranjeProdajniCjenikStavke cs ON cs.ZaglavljeID = ch.ID
                   WHERE ch.PoslovnaJedinicaID = cpj.ID AND coalesce(ch.Vazeci, 0) = 1 AND cs.RobaID = l.RobaID
                     AND ch.ValutaID IN (SELECT t.ValutaID FROM public.ValuteTecajevi t
                                          WHERE t.OdDatuma <= l.Datum::date AND t.DoDatuma >= l.Datum::date)
                   ORDER BY cs.RedniBroj DESC LIMIT 1) pc ON true
              LEFT JOIN LATERAL (
                  SELECT rz.ID FROM public.FakturiranjeUgovorniRabatiZaglavlja rz
                   WHERE rz.PoslovnaJedinicaID = cpj.ID AND rz.PoslovniPartnerID = l.PoslovniPartnerID
                     AND rz.Datum <= l.Datum
                   ORDER BY rz.Datum DESC LIMIT 1) urz ON true
              LEFT JOIN LATERAL (
                  SELECT rs.Rabat FROM public.FakturiranjeUgovorniRabatiStavke rs
                   WHERE rs.ZaglavljeID = urz.ID AND rs.RobaID = l.RobaID LIMIT 1) urr ON true
              LEFT JOIN LATERAL (
                  SELECT rs.Rabat FROM public.FakturiranjeUgovorniRabatiStavke rs
                   WHERE rs.ZaglavljeID = urz.ID AND rs.KlasifikatorID = l.KlasifikatorID LIMIT 1) urk ON true
              LEFT JOIN LATERAL (
                  SELECT rss.PopustUzStavku FROM public.PoslovniPartneriUvjetiProdaje u
                    JOIN public.FakturiranjeRabatneSkupineStavke rss
                      ON rss.ZaglavljeID = u.RabatnaSkupinaID AND rss.OdDatuma <= l.Datum
                   WHERE u.PoslovniPartnerID = l.PoslovniPartnerID AND u.OdDatuma <= l.Datum
                     AND (u.DoDatuma >= l.Datum OR u.DoDatuma IS NULL)
                   ORDER BY rss.OdDatuma DESC LIMIT 1) pop ON true
              LEFT JOIN LATERAL (
                  SELECT coalesce(cs.Cijena, 0) - coalesce(cs.Cijena, 0) / 100 * coalesce(cs.Rabat, 0) AS Planska
                    FROM public.FakturiranjeUgovorniCjenikStavke cs
                   WHERE cs.ZaglavljeID = CASE WHEN coalesce(cpj.WebGlavnoSkladiste, 0) = 1
                                               THEN coalesce(cpj.RobnoPlanskiCjenikID, l.Plan) ELSE l.Plan END
                     AND cs.RobaID = l.RobaID
                   ORDER BY cs.RedniBroj DESC LIMIT 1) pl ON true),
        d AS (
            SELECT c.*, CASE WHEN c.RabatGrupe THEN c.PopustUzStavku ELSE c.UgovorniRabat END AS R,
                   c.Osnovna * (1 - c.UgovorniRabat / 100) AS Neto
              FROM c WHERE coalesce(c.Osnovna, 0) <> 0)
        SELECT 1 FROM (SELECT d.*, pn + (1 + d.Stopa / 100) * d.Osnovna * (1 - d.R / 100) AS Jedinicna FROM d) c
         WHERE true
           -- The tax the recalculation writes on every line it selects.
           AND c.PdvID IS NOT DISTINCT FROM (novi ->> 'poreznadodanuvrijednostid')::uuid
           AND abs(c.Stopa - stopa) <= 0.00001
           AND ((NOT c.Ulaz AND c.Klasa IN ('Računi', 'Gotovinski računi', 'Prodaja'))
                OR (c.Ulaz AND c.Klasa IN ('Primke proizvodnje', 'Prijemni list', 'Primke po prodajnoj cijeni',
                                           'Inventura')))
           AND (NOT izlaz
                OR (NOT c.Ulaz
                    AND ((abs(cijena - CASE WHEN c.PorezUCijeni THEN (1 + c.Stopa / 100) * c.Osnovna
                                            ELSE c.Osnovna END) <= 0.0001
                          AND abs(rabat - c.R) <= 0.0001
                          AND abs(rabatCijena - c.R * c.Osnovna / 100) <= 0.0001
                          AND abs(rabatIznos - q * c.R * c.Osnovna / 100) <= 0.0001 + abs(rabatIznos) * 0.000000000001
                          -- The amount of a unit price rounded to cents, or, with the list's prices in
                          -- a unit that keeps net prices, of the unit price as it is.
                          AND (abs(iznos - q * round(c.Jedinicna, 2)) <= 0.0001 + abs(iznos) * 0.000000000001
                               OR (NOT c.SPDVom
                                   AND abs(iznos - q * c.Jedinicna) <= 0.0001 + abs(iznos) * 0.000000000001)))
                         OR (c.SPDVom AND NOT c.PorezUCijeni AND NOT ostatak AND q <> 0 AND rabat < 100
                             AND abs(cijena - (iznos / q - pn) / (1 + c.Stopa / 100) / (1 - rabat / 100))
                                 <= 0.0001))))
           AND (NOT prodajna
                OR (c.Ulaz
                    AND abs(bez - c.Neto) <= 0.0001
                    AND abs(iznosBez - uq * c.Neto) <= 0.0001 + abs(iznosBez) * 0.000000000001
                    AND abs(sPdv - (pn + round((1 + c.Stopa / 100) * c.Neto, 2))) <= 0.0001
                    AND abs(iznosSPdv - uq * (pn + round((1 + c.Stopa / 100) * c.Neto, 2)))
                        <= 0.0001 + abs(iznosSPdv) * 0.000000000001))
           -- The margin of the selling amount it derives less the purchase amount, a piece and in
           -- per cent of the purchase amount.
           AND (NOT marza
                OR (c.Ulaz AND abs(ruc - (uq * c.Neto - nabavniIznos)) <= 0.0001 + abs(ruc) * 0.000000000001
                    AND abs(rucCijena - CASE WHEN uq = 0 THEN 0 ELSE (uq * c.Neto - nabavniIznos) / uq END)
                        <= 0.0001 + abs(rucCijena) * 0.000000000001
                    AND abs(rucPosto - CASE WHEN nabavniIznos = 0 THEN 0
                                            ELSE (uq * c.Neto / nabavniIznos - 1) * 100 END)
                        <= 0.0001 + abs(rucPosto) * 0.000000000001))
           AND (NOT nabavna
                OR (c.Ulaz AND c.Planska
                    AND abs(nabavnaCijena - c.CijenaPlanska) <= 0.0001
                    AND abs(nabavniIznos - round(uq * c.CijenaPlanska, 2)) <= 0.00005)
                -- Else it writes the purchase amount as it was, a missing one as 0.
                OR (c.Ulaz AND NOT c.Planska
                    AND stari -> 'ulaznacijena' IS NOT DISTINCT FROM novi -> 'ulaznacijena'
                    AND stari -> 'ulaznanabavnacijena' IS NOT DISTINCT FROM novi -> 'ulaznanabavnacijena'
                    AND (novi ->> 'ulaznanabavnacijenaiznos')::numeric
                        = coalesce((stari ->> 'ulaznanabavnacijenaiznos')::numeric, 0))));
END
$$;
