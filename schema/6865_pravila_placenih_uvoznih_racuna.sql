-- The posting of paid import invoices in the general ledger on the shipped chart, as a new
-- installation ships it: an import invoice on 2211 "Dobavljači u inozemstvu - neplaćeni uvozni
-- računi" with its import VAT on 1406 "Pretporez pri uvozu (nije plaćeno)", both into the book
-- "Knjiga ulaznih računa - neplaćeni uvoz", which stays out of the VAT return (its carry-over book
-- the incoming invoices' "Knjiga ulaznih računa - donos", under either kind of accounting); once
-- paid, the voucher of the kind "Plaćeni uvozni računi" carries its row through two items on the
-- foreign suppliers' 2210 into "Knjiga ulaznih računa - uvoz" and moves the VAT onto 1404.
-- An older database whose chart, books and kinds are the shipped ones gets the book, the two
-- accounts and the kind where it has none of their names or numbers (an account 2211 or 1406 of
-- its own is never taken), and every user's ledger settings row the six rules where it names none
-- and each is found; rules a user set and every row's automatic posting stay as they are.
INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, ObrazacURA, NeUlaziUPDVObrazac, KnjigaEU, KnjigaTPPO, KnjigaR2,
                           DonosID, DonosPremaNaplacenojNaknadiID)
SELECT 'Knjiga ulaznih računa - neplaćeni uvoz', u.OpisPorezneKnjigeID, 0, 1, 0, 0, 0, d.ID, d.ID
  FROM PorezneKnjige u
  JOIN OpisiPoreznihKnjiga o ON o.ID = u.OpisPorezneKnjigeID AND o.Naziv = 'URA'
  JOIN PorezneKnjige d ON d.Naziv = 'Knjiga ulaznih računa - donos' AND coalesce(d.NeUlaziUPDVObrazac, 0) = 1
 WHERE u.Naziv = 'Knjiga ulaznih računa - uvoz'
   AND NOT EXISTS (SELECT 1 FROM PorezneKnjige n WHERE n.Naziv = 'Knjiga ulaznih računa - neplaćeni uvoz')
 ORDER BY u.ID, d.ID
 LIMIT 1;

INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID, TipKontaID, NijeOsnovniKonto, OpisKontaID, KnjigaID,
                        AopOznakaGfiPodBil, KontoDugovni, KontoPotrazni, KontoSaldo)
SELECT v.Konto, v.Naziv, p.VrstaKontaID, p.TipKontaID, 0, p.OpisKontaID, n.ID, p.AopOznakaGfiPodBil,
       p.KontoDugovni, p.KontoPotrazni, p.KontoSaldo
  FROM (VALUES ('1406', 'Pretporez pri uvozu (nije plaćeno)', '1404', 'Pretporez pri uvozu'),
               ('2211', 'Dobavljači u inozemstvu - neplaćeni uvozni računi', '2210', 'Dobavljači u inozemstvu'))
       v(Konto, Naziv, Uzor, UzorNaziv)
  JOIN LATERAL (SELECT k.* FROM KontniPlan k
                 WHERE k.Konto = v.Uzor AND k.Naziv = v.UzorNaziv AND coalesce(k.NijeOsnovniKonto, 0) = 0
                 ORDER BY k.ID LIMIT 1) p ON true
  JOIN LATERAL (SELECT b.ID FROM PorezneKnjige b WHERE b.Naziv = 'Knjiga ulaznih računa - neplaćeni uvoz'
                 ORDER BY b.ID LIMIT 1) n ON true
 WHERE NOT EXISTS (SELECT 1 FROM KontniPlan k WHERE k.Konto = v.Konto);

INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv, TipDokumentaKnjizenjaID, OpisDokumentaKnjizenjaID)
SELECT 'Plaćeni uvozni računi', 'UV', u.TipDokumentaKnjizenjaID, u.OpisDokumentaKnjizenjaID
  FROM FinancijskoDokumentiKnjizenja u
  JOIN OpisiDokumenataKnjizenja o ON o.ID = u.OpisDokumentaKnjizenjaID AND o.Naziv = 'URA'
 WHERE u.Naziv = 'Ulazni računi'
   AND NOT EXISTS (SELECT 1 FROM FinancijskoDokumentiKnjizenja d WHERE d.Naziv = 'Plaćeni uvozni računi')
 ORDER BY u.ID
 LIMIT 1;

UPDATE FinancijskoPostavke p
   SET UvozIznosKontoID = v.Racun, UvozPretporezKontoID = v.Neplaceni, UvozPlacenoPretporezKontoID = v.Placeni,
       UvozPlacenoKnjigaURAID = v.Knjiga, UvozPlacenoIznosKontoID = v.Nositelj, UvozPlacenoDokumentID = v.Dokument
  FROM (SELECT (SELECT k.ID FROM KontniPlan k JOIN PorezneKnjige b ON b.ID = k.KnjigaID
                 WHERE k.Konto = '2211' AND coalesce(k.NijeOsnovniKonto, 0) = 0
                   AND b.Naziv = 'Knjiga ulaznih računa - neplaćeni uvoz' ORDER BY k.ID LIMIT 1) AS Racun,
               (SELECT k.ID FROM KontniPlan k JOIN PorezneKnjige b ON b.ID = k.KnjigaID
                 WHERE k.Konto = '1406' AND coalesce(k.NijeOsnovniKonto, 0) = 0
                   AND b.Naziv = 'Knjiga ulaznih računa - neplaćeni uvoz' ORDER BY k.ID LIMIT 1) AS Neplaceni,
               FinancijskoPostavke_konto('1404') AS Placeni,
               (SELECT b.ID FROM PorezneKnjige b WHERE b.Naziv = 'Knjiga ulaznih računa - uvoz'
                 ORDER BY b.ID LIMIT 1) AS Knjiga,
               FinancijskoPostavke_konto('2210') AS Nositelj,
               (SELECT d.ID FROM FinancijskoDokumentiKnjizenja d
                  JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID AND o.Naziv = 'URA'
                 WHERE d.Naziv = 'Plaćeni uvozni računi' ORDER BY d.ID LIMIT 1) AS Dokument) v
 WHERE num_nonnulls(p.UvozIznosKontoID, p.UvozPretporezKontoID, p.UvozPlacenoPretporezKontoID,
                    p.UvozPlacenoKnjigaURAID, p.UvozPlacenoIznosKontoID, p.UvozPlacenoDokumentID) = 0
   AND num_nulls(v.Racun, v.Neplaceni, v.Placeni, v.Knjiga, v.Nositelj, v.Dokument) = 0;
