-- The posting of paid R2 invoices in the non-profit ledger on the shipped chart, as a new
-- installation ships it: an invoice of a cash-basis supplier on the suppliers' 2321 with its row in
-- "Knjiga ulaznih računa - R2 dobavljači" and its VAT on 1292 "Potraživanja za pretporez iz
-- neplaćenih R2 računa"; once paid, the voucher of the non-profit kind "Plaćeni R2 računi" carries
-- its row through two items on 2321 into the main incoming book and moves the VAT onto 1291.
-- An older database whose non-profit chart, books and kinds are the shipped ones gets the kind where
-- it has none of that name, and every user's non-profit settings row the seven rules where it names
-- none and each is found (an account 1292 of the database's own is never taken); rules a user set
-- and every row's automatic posting stay as they are.
INSERT INTO NeprofitnoDokumentiKnjizenja (Naziv, KratkiNaziv, TipDokumentaKnjizenjaID, OpisDokumentaKnjizenjaID)
SELECT 'Plaćeni R2 računi', 'R2', u.TipDokumentaKnjizenjaID, u.OpisDokumentaKnjizenjaID
  FROM NeprofitnoDokumentiKnjizenja u
  JOIN OpisiDokumenataKnjizenja o ON o.ID = u.OpisDokumentaKnjizenjaID AND o.Naziv = 'URA'
 WHERE u.Naziv = 'Ulazni računi'
   AND NOT EXISTS (SELECT 1 FROM NeprofitnoDokumentiKnjizenja d WHERE d.Naziv = 'Plaćeni R2 računi')
 ORDER BY u.ID
 LIMIT 1;

UPDATE NeprofitnoPostavke p
   SET R2R2IznosKontoID = v.Dobavljaci, R2R2PretporezKontoID = v.Neplaceni, R2R2KnjigaURAID = v.KnjigaR2,
       R2IznosKontoID = v.Dobavljaci, R2PretporezKontoID = v.Placeni, R2KnjigaURAID = v.Knjiga,
       R2DokumentID = v.Dokument
  FROM (SELECT (SELECT k.ID FROM NeprofitnoKontniPlan k WHERE k.Konto = '2321' ORDER BY k.ID LIMIT 1) AS Dobavljaci,
               (SELECT k.ID FROM NeprofitnoKontniPlan k
                 WHERE k.Konto = '1292' AND k.Naziv = 'Potraživanja za pretporez iz neplaćenih R2 računa'
                 ORDER BY k.ID LIMIT 1) AS Neplaceni,
               (SELECT b.ID FROM PorezneKnjige b WHERE b.Naziv = 'Knjiga ulaznih računa - R2 dobavljači'
                   AND coalesce(b.KnjigaR2, 0) = 1 ORDER BY b.ID LIMIT 1) AS KnjigaR2,
               (SELECT k.ID FROM NeprofitnoKontniPlan k WHERE k.Konto = '1291' ORDER BY k.ID LIMIT 1) AS Placeni,
               FinancijskoPostavke_knjiga('URA') AS Knjiga,
               (SELECT d.ID FROM NeprofitnoDokumentiKnjizenja d
                  JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID AND o.Naziv = 'URA'
                 WHERE d.Naziv = 'Plaćeni R2 računi' ORDER BY d.ID LIMIT 1) AS Dokument) v
 WHERE num_nonnulls(p.R2R2IznosKontoID, p.R2R2PretporezKontoID, p.R2R2KnjigaURAID, p.R2IznosKontoID,
                    p.R2PretporezKontoID, p.R2KnjigaURAID, p.R2DokumentID) = 0
   AND num_nulls(v.Dobavljaci, v.Neplaceni, v.KnjigaR2, v.Placeni, v.Knjiga, v.Dokument) = 0;
