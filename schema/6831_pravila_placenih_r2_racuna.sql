-- The posting of paid R2 invoices in the general ledger on the shipped chart, as a new
-- installation ships it: a cash-basis supplier's invoice on 2201 "Dobavljači u zemlji - neplaćeni
-- R2 računi" (into the R2 suppliers' book) with its input VAT on 1405 at every rate; once paid, the
-- voucher of the kind "Plaćeni R2 računi" carries its row through two items on the suppliers'
-- account 2200 into "Knjiga ulaznih računa" and moves the VAT onto 1400, 1401 and 1402.
-- An older database whose chart and kinds are the shipped ones gets the kind and the account
-- where it has none of their names (an account 2201 of its own is never taken), and its general
-- settings the ten rules where none is set and every one is found; rules the administrator set
-- are kept.
INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv, TipDokumentaKnjizenjaID, OpisDokumentaKnjizenjaID)
SELECT 'Plaćeni R2 računi', 'R2', u.TipDokumentaKnjizenjaID, u.OpisDokumentaKnjizenjaID
  FROM FinancijskoDokumentiKnjizenja u
  JOIN OpisiDokumenataKnjizenja o ON o.ID = u.OpisDokumentaKnjizenjaID AND o.Naziv = 'URA'
 WHERE u.Naziv = 'Ulazni računi'
   AND NOT EXISTS (SELECT 1 FROM FinancijskoDokumentiKnjizenja d WHERE d.Naziv = 'Plaćeni R2 računi')
 ORDER BY u.ID
 LIMIT 1;

INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID, TipKontaID, NijeOsnovniKonto, OpisKontaID, KnjigaID,
                        AopOznakaGfiPodBil, KontoDugovni, KontoPotrazni, KontoSaldo)
SELECT '2201', 'Dobavljači u zemlji - neplaćeni R2 računi', d.VrstaKontaID, d.TipKontaID, 0, d.OpisKontaID, r.ID,
       d.AopOznakaGfiPodBil, d.KontoDugovni, d.KontoPotrazni, d.KontoSaldo
  FROM KontniPlan d
  JOIN PorezneKnjige r ON r.Naziv = 'Knjiga ulaznih računa - R2 dobavljači'
 WHERE d.Konto = '2200' AND d.Naziv = 'Dobavljači u zemlji' AND coalesce(d.NijeOsnovniKonto, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM KontniPlan k WHERE k.Konto = '2201')
 ORDER BY d.ID, r.ID
 LIMIT 1;

UPDATE PostavkeOpce p
   SET R2R2IznosKontoID = v.Racun, R2R2PretporezKontoID = v.Neplaceni, R2R2Pretporez13KontoID = v.Neplaceni,
       R2R2Pretporez5KontoID = v.Neplaceni, R2IznosKontoID = v.Nositelj, R2PretporezKontoID = v.Placeni25,
       R2Pretporez13KontoID = v.Placeni13, R2Pretporez5KontoID = v.Placeni5, R2KnjigaURAID = v.Knjiga,
       R2DokumentID = v.Dokument
  FROM (SELECT (SELECT k.ID FROM KontniPlan k JOIN PorezneKnjige r ON r.ID = k.KnjigaID
                 WHERE k.Konto = '2201' AND r.Naziv = 'Knjiga ulaznih računa - R2 dobavljači'
                 ORDER BY k.ID LIMIT 1) AS Racun,
               (SELECT k.ID FROM KontniPlan k JOIN PorezneKnjige r ON r.ID = k.KnjigaID
                 WHERE k.Konto = '1405' AND r.Naziv = 'Knjiga ulaznih računa - R2 dobavljači'
                 ORDER BY k.ID LIMIT 1) AS Neplaceni,
               FinancijskoPostavke_konto('2200') AS Nositelj,
               FinancijskoPostavke_konto('1400') AS Placeni25,
               FinancijskoPostavke_konto('1401') AS Placeni13,
               FinancijskoPostavke_konto('1402') AS Placeni5,
               (SELECT r.ID FROM PorezneKnjige r WHERE r.Naziv = 'Knjiga ulaznih računa' ORDER BY r.ID LIMIT 1) AS Knjiga,
               (SELECT d.ID FROM FinancijskoDokumentiKnjizenja d WHERE d.Naziv = 'Plaćeni R2 računi'
                 ORDER BY d.ID LIMIT 1) AS Dokument) v
 WHERE num_nonnulls(p.R2R2IznosKontoID, p.R2R2PretporezKontoID, p.R2R2Pretporez13KontoID, p.R2R2Pretporez5KontoID,
                    p.R2IznosKontoID, p.R2PretporezKontoID, p.R2Pretporez13KontoID, p.R2Pretporez5KontoID,
                    p.R2KnjigaURAID, p.R2DokumentID) = 0
   AND num_nulls(v.Racun, v.Neplaceni, v.Nositelj, v.Placeni25, v.Placeni13, v.Placeni5, v.Knjiga, v.Dokument) = 0;
