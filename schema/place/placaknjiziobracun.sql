-- Writes the items of a payroll run's voucher (the header given, already saved) by the posting
-- rules of the session's user, in this order: the net pay owed (net less tax, surtax and special
-- tax, with the allowances), the allowances by their wage kind's account and side (or the
-- allowance rule), the cost of the net pay, then for each contribution (first pillar "izMIO1%",
-- second pillar "izMIO2%", health "naZDRAVSTVENO%", injury at work "naOZLJEDE%", employment
-- "naZAPOSLJAVANJE%") and for the tax, the surtax and the special tax its liability for the
-- whole run and its cost. With costs per cost centre, each cost is one item per payroll with the
-- employee's cost centre and the allowances are grouped by cost centre too; the liabilities are
-- never split. A contribution counts only from the values row valid on the run's calculation
-- day; each amount is rounded to the cent before it is summed; an amount of 0 writes no item.
-- The description is the rule's text, the run's month and year. Returns the number of items.
CREATE OR REPLACE FUNCTION PlacaKnjiziObracun(obracun uuid, temeljnica uuid) RETURNS integer
LANGUAGE sql AS $$
WITH p AS (
    SELECT P.* FROM PlacaPostavke P JOIN sysusers U ON U.uid = P.UserID
     WHERE U.login = session_user::citext ORDER BY P.ID LIMIT 1
), o AS (
    SELECT * FROM PlacaObracunParametri WHERE ID = obracun
), h AS (
    SELECT Z.ID, K.MjestoTroskaID, row_number() OVER (ORDER BY Z.RedniBroj, Z.ID) AS red,
           round(coalesce(Z.NetoUkupno, 0), 2) AS neto, round(coalesce(Z.PorezIznos, 0), 2) AS porez,
           round(coalesce(Z.PrirezIznos, 0), 2) AS prirez, round(coalesce(Z.IznosNaknada, 0), 2) AS naknade,
           round(coalesce(Z.KrizniPorezIznos, 0), 2) AS krizni
      FROM PlacaZaglavlja Z JOIN o ON Z.ObracunID = o.ID AND Z.RadnaOrganizacijaID = o.RadnaOrganizacijaID
      JOIN KadrovskaDjelatnici K ON K.ID = Z.DjelatnikID
), d AS (
    SELECT D.ZaglavljeID,
           sum(round(D.IznosDoprinosa, 2)) FILTER (WHERE B.Sifra LIKE 'izMIO1%') AS mio1,
           sum(round(D.IznosDoprinosa, 2)) FILTER (WHERE B.Sifra LIKE 'izMIO2%') AS mio2,
           sum(round(D.IznosDoprinosa, 2)) FILTER (WHERE B.Sifra LIKE 'naZDRAVSTVENO%') AS zdravstveno,
           sum(round(D.IznosDoprinosa, 2)) FILTER (WHERE B.Sifra LIKE 'naOZLJEDE%') AS nesreca,
           sum(round(D.IznosDoprinosa, 2)) FILTER (WHERE B.Sifra LIKE 'naZAPOSLJAVANJE%') AS zaposljavanje
      FROM PlacaDoprinosiPrometna D JOIN h ON h.ID = D.ZaglavljeID
      JOIN PlacaOsnovniDoprinosiStavke S ON S.ID = D.OsnovniDoprinosiStavkeID
      JOIN PlacaOsnovniDoprinosi B ON B.ID = S.ZaglavljeID
      CROSS JOIN o
     WHERE S.VaziOdDatuma = (SELECT max(X.VaziOdDatuma) FROM PlacaOsnovniDoprinosiStavke X
                              WHERE X.ZaglavljeID = S.ZaglavljeID AND X.VaziOdDatuma::date <= o.DatumObracuna::date)
     GROUP BY D.ZaglavljeID
), iznosi AS (
    SELECT h.ID, h.red, h.MjestoTroskaID, v.k, v.iznos
      FROM h LEFT JOIN d ON d.ZaglavljeID = h.ID,
      LATERAL (VALUES (0, h.neto - h.porez - h.prirez - h.krizni), (1, coalesce(d.mio1, 0)),
                      (2, coalesce(d.mio2, 0)), (3, coalesce(d.zdravstveno, 0)), (4, coalesce(d.nesreca, 0)),
                      (5, coalesce(d.zaposljavanje, 0)), (6, h.porez), (7, h.prirez), (8, h.krizni)) v(k, iznos)
), pravila AS (
    SELECT v.*, coalesce(p.PKKnjizenjeTroskovaPoMjestuTroska, 0) = 1 AS pomt
      FROM p, LATERAL (VALUES
        (0, p.PKNetoKontoID, p.PKNetoStranaID, p.PKNetoTrosakKontoID, p.PKNetoTrosakStranaID),
        (1, p.PKMIO1KontoID, p.PKMIO1StranaID, p.PKMIO1TrosakKontoID, p.PKMIO1TrosakStranaID),
        (2, p.PKMIO2KontoID, p.PKMIO2StranaID, p.PKMIO2TrosakKontoID, p.PKMIO2TrosakStranaID),
        (3, p.PKZdravstvenoKontoID, p.PKZdravstvenoStranaID, p.PKZdravstvenoTrosakKontoID,
            p.PKZdravstvenoTrosakStranaID),
        (4, p.PKNesrecaKontoID, p.PKNesrecaStranaID, p.PKNesrecaTrosakKontoID, p.PKNesrecaTrosakStranaID),
        (5, p.PKZaposljavanjeKontoID, p.PKZaposljavanjeStranaID, p.PKZaposljavanjeTrosakKontoID,
            p.PKZaposljavanjeTrosakStranaID),
        (6, p.PKPorezKontoID, p.PKPorezStranaID, p.PKPorezTrosakKontoID, p.PKPorezTrosakStranaID),
        (7, p.PKPrirezKontoID, p.PKPrirezStranaID, p.PKPrirezTrosakKontoID, p.PKPrirezTrosakStranaID),
        (8, p.PKPosebanPorezKontoID, p.PKPosebanPorezStranaID, p.PKPosebanPorezTrosakKontoID,
            p.PKPosebanPorezTrosakStranaID)) v(k, konto, strana, trosakkonto, trosakstrana)
), stavke AS (
    -- The net pay owed, with the allowances.
    SELECT 1 AS grupa, 0::bigint AS red, r.konto, NULL::uuid AS mjesto, r.strana,
           sum(i.iznos) + (SELECT coalesce(sum(naknade), 0) FROM h) AS iznos
      FROM iznosi i JOIN pravila r ON r.k = i.k WHERE i.k = 0 GROUP BY r.konto, r.strana
    UNION ALL
    -- The allowances, by the wage kind's account (or the rule) and cost centre.
    SELECT 2, 0, n.konto, n.mjesto, n.strana, sum(n.iznos)
      FROM (SELECT coalesce(V.KontoID, p.PKNaknadeKontoID) AS konto,
                   CASE WHEN V.KontoID IS NULL THEN p.PKNaknadeStranaID ELSE V.StranaID END AS strana,
                   CASE WHEN p.PKKnjizenjeTroskovaPoMjestuTroska = 1 THEN h.MjestoTroskaID END AS mjesto,
                   round(coalesce(S.NetoPlaca, 0), 2) AS iznos
              FROM PlacaStavke S JOIN h ON h.ID = S.ZaglavljeID JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID,
                   p
             WHERE V.Naknada = 1) n
     GROUP BY n.konto, n.strana, n.mjesto
    UNION ALL
    -- Each liability for the whole run.
    SELECT 2 + 2 * r.k, 0, r.konto, NULL, r.strana, sum(i.iznos)
      FROM iznosi i JOIN pravila r ON r.k = i.k WHERE i.k > 0 GROUP BY r.k, r.konto, r.strana
    UNION ALL
    -- Each cost, for the run or per payroll with the employee's cost centre.
    SELECT 3 + 2 * r.k, CASE WHEN r.pomt THEN i.red ELSE 0 END, r.trosakkonto,
           CASE WHEN r.pomt THEN i.MjestoTroskaID END, r.trosakstrana, sum(i.iznos)
      FROM iznosi i JOIN pravila r ON r.k = i.k
     GROUP BY r.k, CASE WHEN r.pomt THEN i.red ELSE 0 END, r.trosakkonto, CASE WHEN r.pomt THEN i.MjestoTroskaID END,
              r.trosakstrana
), upis AS (
    INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, MjestoTroskaID, Opis, Dugovni, Potrazni,
                                   DugovniOtvoren, PotrazniOtvoren)
    SELECT temeljnica, row_number() OVER (ORDER BY s.grupa, s.red, s.mjesto, s.konto), s.konto, s.mjesto,
           left(coalesce(p.PKOpis, '') || ' ' || o.MjesecObracuna || '/' || o.GodinaObracuna, 100),
           CASE WHEN T.Naziv = 'Dugovna' THEN s.iznos ELSE 0 END,
           CASE WHEN T.Naziv = 'Dugovna' THEN 0 ELSE s.iznos END, 0, 0
      FROM stavke s CROSS JOIN p CROSS JOIN o LEFT JOIN Strane T ON T.ID = s.strana
     WHERE s.iznos <> 0
    RETURNING 1
)
SELECT count(*)::integer FROM upis
$$;
