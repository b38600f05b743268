-- The depreciation of months m1 to m2 of year y for the cards of one entity that take part in it
-- (books of the kind "Osnovno sredstvo", kuna books before 2023 and euro books from 2023), into
-- the caller's rows of the work table (his earlier rows of the entity go first). Each identifier
-- (VeznaOznaka) of a card is split into segments at its acquisition-value changes: a segment
-- runs from the month after the previous change (not before the period) to the month of the
-- change, the closing row to the period's end. A row depreciates the value at its start: the
-- months / 12 x value x rate / 100 to the cent, never more than the book value left, which the
-- rows before it lower, nor more than the identifier keeps after every line up to the period's
-- end: a sale or write-off within the period has taken its value and accumulated depreciation
-- off the card, and the run's lines dated on the period's end come after it, so the depreciation
-- stops at the disposal and the book value never goes below zero. A whole-year run deducts from the closing row what was posted as
-- depreciation within the year. grupa and invBroj (when above 0) narrow the cards. Answers the
-- number of rows. All in decimals, set-based over every card at once: one pass per segment of
-- the identifier with the most segments.
CREATE OR REPLACE FUNCTION OsnovnaObracunAmortizacije(ro uuid, m1 integer, m2 integer, y integer,
                                                     grupa uuid DEFAULT NULL, invBroj integer DEFAULT NULL)
RETURNS integer
LANGUAGE plpgsql SET search_path = public, pg_temp AS $$
DECLARE
    ps date;
    pe date;
    cijelaGodina boolean := m1 = 1 AND m2 = 12;
    najvise integer;
    korak integer;
BEGIN
    IF m1 IS NULL OR m2 IS NULL OR y IS NULL OR NOT (1 <= m1 AND m1 <= m2 AND m2 <= 12 AND y BETWEEN 1900 AND 2100) THEN
        RAISE EXCEPTION 'Operation aborted';
    END IF;
    ps := make_date(y, m1, 1);
    pe := (make_date(y, m2, 1) + interval '1 month' - interval '1 day')::date;
    DELETE FROM OsnovnaObracunAmortizacije WHERE Korisnik = session_user::citext AND RadnaOrganizacijaID = ro;

    DROP TABLE IF EXISTS osnovna_l;
    CREATE TEMP TABLE osnovna_l ON COMMIT DROP AS
    SELECT z.ID AS ZaglavljeID, COALESCE(s.VeznaOznaka, 0) AS VO, s.Datum::date AS D,
           COALESCE(s.NabavniDugovniIznos, 0) - COALESCE(s.NabavniPotrazniIznos, 0) AS dN,
           COALESCE(s.IspravakPotrazniIznos, 0) - COALESCE(s.IspravakDugovniIznos, 0) AS dA,
           CASE WHEN cijelaGodina AND s.Datum >= make_date(y, 1, 1) AND s.Datum < make_date(y + 1, 1, 1)
                THEN COALESCE(s.IspravakPotrazniIznos, 0) ELSE 0 END AS P,
           (COALESCE(s.NabavniDugovniIznos, 0) <> 0 OR COALESCE(s.NabavniPotrazniIznos, 0) <> 0) AS promjena,
           row_number() OVER w AS rb,
           COALESCE(SUM(COALESCE(s.NabavniDugovniIznos, 0) - COALESCE(s.NabavniPotrazniIznos, 0)) OVER wp, 0) AS Nprije,
           COALESCE(SUM(COALESCE(s.IspravakPotrazniIznos, 0) - COALESCE(s.IspravakDugovniIznos, 0)) OVER wp, 0) AS Aprije
      FROM OsnovnaZaglavlja z
      JOIN OsnovnaKnjige k ON k.ID = z.KnjigaID
      JOIN OsnovnaVrsteKnjiga vk ON vk.ID = k.VrstaKnjigeID
      JOIN Valute v ON v.ID = k.ValutaID
      JOIN OsnovnaStavke s ON s.ZaglavljeID = z.ID
     WHERE z.RadnaOrganizacijaID = ro AND z.ObracunAmortizacije = 1 AND vk.Naziv = 'Osnovno sredstvo'
       AND v.Naziv = CASE WHEN y < 2023 THEN 'Kuna' ELSE 'Euro' END
       AND (grupa IS NULL OR z.AmortizacijskaSkupinaID = grupa)
       AND (invBroj IS NULL OR invBroj <= 0 OR z.InventurniBroj = invBroj)
    WINDOW w AS (PARTITION BY z.ID, COALESCE(s.VeznaOznaka, 0) ORDER BY s.Datum, s.RedniBroj, s.ID),
           wp AS (w ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING);

    -- The lines that start or end a segment: the first of an identifier, and every later line
    -- changing the acquisition value within the period's months; s is the start they set.
    DROP TABLE IF EXISTS osnovna_p;
    CREATE TEMP TABLE osnovna_p ON COMMIT DROP AS
    SELECT ZaglavljeID, VO, rb, D, Nprije, Aprije,
           row_number() OVER (PARTITION BY ZaglavljeID, VO ORDER BY rb) - 1 AS j,
           count(*) OVER (PARTITION BY ZaglavljeID, VO) - 1 AS zadnji,
           GREATEST((date_trunc('month', D) + interval '1 month')::date, ps) AS s
      FROM osnovna_l
     WHERE rb = 1 OR (promjena AND (date_trunc('month', D) + interval '1 month' - interval '1 day')::date <= pe);

    DROP TABLE IF EXISTS osnovna_r;
    CREATE TEMP TABLE osnovna_r (ZaglavljeID uuid, VO integer, j integer, PocetakR date, KrajR date, mjeseci integer,
                                 N numeric, A0 numeric, P numeric, zakljucni boolean, A numeric, KV numeric,
                                 Iznos numeric, KVkraj numeric, Najvise numeric) ON COMMIT DROP;
    -- A segment ends with a change dated after its start.
    INSERT INTO osnovna_r (ZaglavljeID, VO, j, PocetakR, KrajR, mjeseci, N, A0, P, zakljucni)
    SELECT c.ZaglavljeID, c.VO, c.j, b.s, (date_trunc('month', c.D) + interval '1 month' - interval '1 day')::date,
           extract(month FROM c.D)::integer - extract(month FROM b.s)::integer + 1,
           c.Nprije, c.Aprije, 0, false
      FROM osnovna_p c JOIN osnovna_p b ON b.ZaglavljeID = c.ZaglavljeID AND b.VO = c.VO AND b.j = c.j - 1
     WHERE c.j > 0 AND c.D > b.s;
    -- The closing row: from the last start to the period's end, unless the identifier has a
    -- line in a month after the period.
    INSERT INTO osnovna_r (ZaglavljeID, VO, j, PocetakR, KrajR, mjeseci, N, A0, P, zakljucni)
    SELECT b.ZaglavljeID, b.VO, b.j + 1, b.s, pe, m2 - extract(month FROM b.s)::integer + 1,
           t.N, t.A, t.P, true
      FROM osnovna_p b
      JOIN (SELECT ZaglavljeID, VO, MAX(D) AS DL, SUM(CASE WHEN D <= pe THEN dN ELSE 0 END) AS N,
                   SUM(CASE WHEN D <= pe THEN dA ELSE 0 END) AS A, SUM(CASE WHEN D <= pe THEN P ELSE 0 END) AS P
              FROM osnovna_l GROUP BY ZaglavljeID, VO) t ON t.ZaglavljeID = b.ZaglavljeID AND t.VO = b.VO
     WHERE b.j = b.zadnji
       AND (date_trunc('month', t.DL) + interval '1 month' - interval '1 day')::date <= pe AND pe > b.s;
    CREATE INDEX ON osnovna_r (ZaglavljeID, VO, j);
    -- What the identifier keeps after its lines up to the period's end, before this run.
    UPDATE osnovna_r r SET KVkraj = t.KV
      FROM (SELECT ZaglavljeID, VO, SUM(dN) - SUM(dA) AS KV FROM osnovna_l WHERE D <= pe GROUP BY ZaglavljeID, VO) t
     WHERE t.ZaglavljeID = r.ZaglavljeID AND t.VO = r.VO;

    -- Segment by segment: the book value left at its start lowers by the rows before it.
    SELECT COALESCE(MAX(j), 0) INTO najvise FROM osnovna_r;
    FOR korak IN 1..najvise LOOP
        UPDATE osnovna_r r SET A = r.A0 + COALESCE(p.Iznos, 0)
          FROM (SELECT x.ZaglavljeID, x.VO, SUM(x.Iznos) AS Iznos FROM osnovna_r x WHERE x.j < korak
                 GROUP BY x.ZaglavljeID, x.VO) p
         WHERE r.j = korak AND p.ZaglavljeID = r.ZaglavljeID AND p.VO = r.VO;
        UPDATE osnovna_r r SET A = r.A0 WHERE r.j = korak AND r.A IS NULL;
        UPDATE osnovna_r r SET KV = GREATEST(r.N - r.A, 0),
               Najvise = LEAST(GREATEST(r.N - r.A, 0), GREATEST(COALESCE(r.KVkraj, 0) - (r.A - r.A0), 0)),
               Iznos = LEAST(ROUND(r.mjeseci * r.N * COALESCE(g.Stopa, 0) / 1200, 2), GREATEST(r.N - r.A, 0),
                             GREATEST(COALESCE(r.KVkraj, 0) - (r.A - r.A0), 0))
          FROM OsnovnaZaglavlja z LEFT JOIN OsnovnaAmortizacijskeSkupine g ON g.ID = z.AmortizacijskaSkupinaID
         WHERE r.j = korak AND z.ID = r.ZaglavljeID;
    END LOOP;
    UPDATE osnovna_r SET Iznos = GREATEST(Iznos - P, 0) WHERE zakljucni AND P <> 0;

    INSERT INTO OsnovnaObracunAmortizacije (RadnaOrganizacijaID, ZaglavljeID, AmortizacijskaSkupinaID, InventurniBroj,
                                            Naziv, InventurnaOznaka, VeznaOznaka, OdDatuma, DoDatuma, NabavniIznos,
                                            KnjigovodstvenaVrijednost, Stopa, KoeficijentAmortizacije,
                                            IznosAmortizacije, Godina, OdMjeseca, DoMjeseca, NajviseAmortizacije)
    SELECT ro, z.ID, z.AmortizacijskaSkupinaID, z.InventurniBroj, z.Naziv, z.InventurnaOznaka, r.VO, r.PocetakR, r.KrajR,
           r.N, r.KV, COALESCE(g.Stopa, 0), r.mjeseci / 12.0, r.Iznos, y, m1, m2, r.Najvise
      FROM osnovna_r r
      JOIN OsnovnaZaglavlja z ON z.ID = r.ZaglavljeID
      LEFT JOIN OsnovnaAmortizacijskeSkupine g ON g.ID = z.AmortizacijskaSkupinaID;
    GET DIAGNOSTICS korak = ROW_COUNT;
    RETURN korak;
END $$;
