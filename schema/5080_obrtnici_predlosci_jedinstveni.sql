-- A craftsmen's posting template is one per document kind, account and partner (no partner
-- counting as one), and an account occurs once among a template's items. Templates kept twice so
-- far give way to the one the posting screen applies (the newest); an account repeated among a
-- template's items is one item with the summed factors, which applies the same amounts; the
-- items are numbered again 1, 2, ... in their order.
DELETE FROM ObrtniciPredlozakZaglavlja z
USING (SELECT ID, row_number() OVER (PARTITION BY DokumentKnjizenjaID, KontoID, PoslovniPartnerID
                                     ORDER BY InsertTime DESC, ID) AS n
       FROM ObrtniciPredlozakZaglavlja) d
WHERE d.ID = z.ID AND d.n > 1;

UPDATE ObrtniciPredlozakStavke s
SET Dugovni = d.Dugovni, Potrazni = d.Potrazni
FROM (SELECT ZaglavljeID, KontoID, sum(Dugovni) AS Dugovni, sum(Potrazni) AS Potrazni,
             (array_agg(ID ORDER BY RedniBroj, ID))[1] AS PrviID
      FROM ObrtniciPredlozakStavke WHERE KontoID IS NOT NULL
      GROUP BY ZaglavljeID, KontoID HAVING count(*) > 1) d
WHERE s.ID = d.PrviID;

DELETE FROM ObrtniciPredlozakStavke s
USING (SELECT ID, row_number() OVER (PARTITION BY ZaglavljeID, KontoID ORDER BY RedniBroj, ID) AS n
       FROM ObrtniciPredlozakStavke WHERE KontoID IS NOT NULL) d
WHERE d.ID = s.ID AND d.n > 1;

UPDATE ObrtniciPredlozakStavke s
SET RedniBroj = d.n
FROM (SELECT ID, row_number() OVER (PARTITION BY ZaglavljeID ORDER BY RedniBroj, ID) AS n
      FROM ObrtniciPredlozakStavke) d
WHERE d.ID = s.ID AND s.RedniBroj IS DISTINCT FROM d.n;

CREATE UNIQUE INDEX IF NOT EXISTS ObrtniciPredlozakZaglavlja_Kljuc
    ON ObrtniciPredlozakZaglavlja (DokumentKnjizenjaID, KontoID, PoslovniPartnerID) NULLS NOT DISTINCT;
CREATE UNIQUE INDEX IF NOT EXISTS ObrtniciPredlozakStavke_Konto ON ObrtniciPredlozakStavke (ZaglavljeID, KontoID);
