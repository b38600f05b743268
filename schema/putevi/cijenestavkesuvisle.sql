-- Whether a line's prices changed on the prices' path (`preracun_zbog_korekcije`) hang together
-- as the recalculation writes them (rows as JSON, names in lower case). Each group is checked only
-- when one of its columns changed, so a column the run left as it was is never judged:
--  - the tax is the goods item's, at its rate on the document's date;
--  - output: amount = quantity × (return fee + price with tax × (1 − rebate %)), the price with tax
--    being the price where the line's purpose keeps the tax in it, else price × (1 + rate); the
--    rebate per unit is rebate % of the net price, the rebate amount quantity × rebate per unit
--    (these two when a rebate column changed);
--  - input: each selling amount = input quantity × its price, the price with tax = return fee +
--    net price × (1 + rate), the margin = net selling amount − purchase amount (per unit and in
--    per cent of the purchase amount), the purchase amount = input quantity × purchase price.
-- The recalculation rounds a unit price to cents and stores four decimals: an amount may differ
-- by a cent a unit and a cent overall, the margin's per cent (stored to four decimals) by half its
-- last decimal of the purchase amount beside.
CREATE OR REPLACE FUNCTION welmo_putevi.CijeneStavkeSuvisle(stari jsonb, novi jsonb) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    q numeric := coalesce((novi ->> 'izlaznakolicina')::numeric, 0);
    uq numeric := coalesce((novi ->> 'ulaznakolicina')::numeric, 0);
    pn numeric := coalesce((novi ->> 'povratnanaknadacijena')::numeric, 0);
    stopa numeric := coalesce((novi ->> 'poreznadodanuvrijednostposto')::numeric, 0);
    rabat numeric := coalesce((novi ->> 'izlaznirabatposto')::numeric, 0);
    cijena numeric := coalesce((novi ->> 'izlaznacijena')::numeric, 0);
    porezUCijeni boolean;
    neto numeric;
    bez numeric := coalesce((novi ->> 'prodajnacijenabezpdva')::numeric, 0);
    iznosBez numeric := coalesce((novi ->> 'prodajniiznosbezpdva')::numeric, 0);
    nabavni numeric := coalesce((novi ->> 'ulaznanabavnacijenaiznos')::numeric, 0);
    ruc numeric := coalesce((novi ->> 'ruciznos')::numeric, 0);
    roba record;
BEGIN
    IF stari -> 'poreznadodanuvrijednostid' IS DISTINCT FROM novi -> 'poreznadodanuvrijednostid'
       OR stari -> 'poreznadodanuvrijednostposto' IS DISTINCT FROM novi -> 'poreznadodanuvrijednostposto' THEN
        SELECT r.PorezNaDodanuVrijednostID AS pdv,
               coalesce((SELECT ps.Stopa FROM public.PoreziNaDodanuVrijednostStavke ps
                          WHERE ps.ZaglavljeID = r.PorezNaDodanuVrijednostID AND ps.OdDatuma <= z.Datum
                          ORDER BY ps.OdDatuma DESC LIMIT 1), 0)::numeric AS stopa INTO roba
          FROM public.FakturiranjeRoba r, public.FakturiranjeZaglavlja z
         WHERE r.ID = (novi ->> 'robaid')::uuid AND z.ID = (novi ->> 'zaglavljeid')::uuid;
        IF NOT FOUND OR roba.pdv IS DISTINCT FROM (novi ->> 'poreznadodanuvrijednostid')::uuid
           OR abs(roba.stopa - stopa) > 0.00001 THEN
            RETURN false;
        END IF;
    END IF;
    IF EXISTS (SELECT 1 FROM unnest(ARRAY['izlaznacijena', 'izlazniiznos', 'izlaznirabatposto', 'izlaznirabatcijena',
                                          'izlaznirabatiznos']) c
                WHERE stari -> c IS DISTINCT FROM novi -> c) THEN
        porezUCijeni := coalesce((SELECT n.PorezUCijeni = 1 FROM public.FakturiranjeNamjene n
                                   WHERE n.ID = (novi ->> 'namjenaid')::uuid), false);
        neto := CASE WHEN porezUCijeni THEN cijena / (1 + stopa / 100) ELSE cijena END;
        IF abs(coalesce((novi ->> 'izlazniiznos')::numeric, 0)
               - q * (pn + neto * (1 + stopa / 100) * (1 - rabat / 100))) > 0.01 * abs(q) + 0.01
           OR (EXISTS (SELECT 1 FROM unnest(ARRAY['izlaznirabatposto', 'izlaznirabatcijena', 'izlaznirabatiznos']) c
                        WHERE stari -> c IS DISTINCT FROM novi -> c)
               AND (abs(coalesce((novi ->> 'izlaznirabatiznos')::numeric, 0)
                        - q * coalesce((novi ->> 'izlaznirabatcijena')::numeric, 0)) > 0.01 * abs(q) + 0.01
                    OR abs(coalesce((novi ->> 'izlaznirabatcijena')::numeric, 0) - rabat * neto / 100) > 0.0001)) THEN
            RETURN false;
        END IF;
    END IF;
    IF EXISTS (SELECT 1 FROM unnest(ARRAY['prodajnacijenabezpdva', 'prodajniiznosbezpdva', 'prodajnacijenaspdvom',
                                          'prodajniiznosspdvom']) c
                WHERE stari -> c IS DISTINCT FROM novi -> c)
       AND (abs(iznosBez - uq * bez) > 0.01 * abs(uq) + 0.01
            OR abs(coalesce((novi ->> 'prodajniiznosspdvom')::numeric, 0)
                   - uq * coalesce((novi ->> 'prodajnacijenaspdvom')::numeric, 0)) > 0.01 * abs(uq) + 0.01
            OR abs(coalesce((novi ->> 'prodajnacijenaspdvom')::numeric, 0) - (pn + bez * (1 + stopa / 100)))
               > 0.01) THEN
        RETURN false;
    END IF;
    IF EXISTS (SELECT 1 FROM unnest(ARRAY['ulaznacijena', 'ulaznanabavnacijena', 'ulaznanabavnacijenaiznos']) c
                WHERE stari -> c IS DISTINCT FROM novi -> c)
       AND (abs(nabavni - uq * coalesce((novi ->> 'ulaznanabavnacijena')::numeric, 0)) > 0.01 * abs(uq) + 0.01
            OR (stari -> 'ulaznacijena' IS DISTINCT FROM novi -> 'ulaznacijena'
                AND (novi ->> 'ulaznacijena')::numeric IS DISTINCT FROM (novi ->> 'ulaznanabavnacijena')::numeric)) THEN
        RETURN false;
    END IF;
    IF EXISTS (SELECT 1 FROM unnest(ARRAY['ruciznos', 'ruccijena', 'rucposto']) c
                WHERE stari -> c IS DISTINCT FROM novi -> c)
       AND (abs(ruc - (iznosBez - nabavni)) > 0.01
            OR CASE WHEN uq = 0 THEN coalesce((novi ->> 'ruccijena')::numeric, 0) <> 0
                    ELSE abs(coalesce((novi ->> 'ruccijena')::numeric, 0) * uq - ruc) > 0.01 * abs(uq) + 0.01 END
            OR CASE WHEN nabavni = 0 THEN coalesce((novi ->> 'rucposto')::numeric, 0) <> 0
                    ELSE abs(coalesce((novi ->> 'rucposto')::numeric, 0) * nabavni / 100 - ruc)
                         > 0.01 + abs(nabavni) * 0.0000005 END) THEN
        RETURN false;
    END IF;
    RETURN true;
END
$$;
