-- The carry-over book of the R2 suppliers' book: at the year-end transfer an unpaid invoice of a
-- cash-basis supplier goes into "Knjiga ulaznih računa - R2 dobavljači - donos", which, like the
-- R2 book itself, stays out of the VAT return and counts among the R2 books (its input VAT becomes
-- deductible only once the invoice is paid, by the paid R2 invoice's voucher), under either kind of
-- accounting. A database whose shipped R2 book came without it gets the book and the link; a
-- carry-over book the administrator chose is kept, and a database without the shipped R2 book (a
-- book of that name described "URA" and marked an R2 book) gets nothing.
INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, ObrazacURA, NeUlaziUPDVObrazac, KnjigaEU, KnjigaTPPO, KnjigaR2)
SELECT 'Knjiga ulaznih računa - R2 dobavljači - donos', r.OpisPorezneKnjigeID, 0, 1, 0, 0, 1
  FROM PorezneKnjige r
  JOIN OpisiPoreznihKnjiga o ON o.ID = r.OpisPorezneKnjigeID AND o.Naziv = 'URA'
 WHERE r.Naziv = 'Knjiga ulaznih računa - R2 dobavljači' AND r.KnjigaR2 = 1
   AND NOT EXISTS (SELECT 1 FROM PorezneKnjige d WHERE d.Naziv = 'Knjiga ulaznih računa - R2 dobavljači - donos')
 ORDER BY r.ID
 LIMIT 1;

UPDATE PorezneKnjige k
   SET DonosID = coalesce(k.DonosID, d.ID),
       DonosPremaNaplacenojNaknadiID = coalesce(k.DonosPremaNaplacenojNaknadiID, d.ID)
  FROM (SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga ulaznih računa - R2 dobavljači - donos'
         ORDER BY ID LIMIT 1) d
 WHERE k.Naziv = 'Knjiga ulaznih računa - R2 dobavljači' AND k.KnjigaR2 = 1
   AND (k.DonosID IS NULL OR k.DonosPremaNaplacenojNaknadiID IS NULL);
