-- The items of the craftsmen's books as their open-items card and the closings list them: the
-- voucher's date, document and number, the item's amounts and open parts, and the keys the lists
-- are chosen by (account, partner, entity, the document's type).
CREATE OR REPLACE VIEW v_ObrtniciKarticaOtvorenihStavaka AS
SELECT z.Datum, d.Naziv AS "Dokument", z.Broj, s.Opis, s.Dugovni, s.Potrazni AS "Potražni",
    s.DugovniOtvoren AS "Otv. dug.", s.PotrazniOtvoren AS "Otv. pot.", s.KontoID, s.PoslovniPartnerID,
    z.RadnaOrganizacijaID, s.ID, t.Naziv AS TipDokumentaKnjizenja
FROM ObrtniciStavke s
JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID
JOIN ObrtniciDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID
LEFT JOIN TipoviDokumenataKnjizenja t ON t.ID = d.TipDokumentaKnjizenjaID;
