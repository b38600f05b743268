-- The posting document and account of the shipped tax books in the craftsmen's books, on a
-- database installed before the books carried them: without them a craftsman's entry into a
-- shipped book (an incoming or outgoing invoice, a day's takings, a receipt or expense through the
-- bank) had no voucher kind and no account to post to, so nothing could be entered until the
-- registers were filled in by hand. Only a book that still has neither is given them, and only
-- from the craftsmen's shipped document kinds and chart; a book set up by hand keeps its own.
WITH ponuda (Knjiga, Dokument, Konto) AS (
    VALUES ('Knjiga izlaznih računa', 'Izlazni računi', '1200'),
           ('Knjiga izlaznih računa - EU i treće zemlje', 'Izlazni računi', '1200'),
           ('Knjiga izlaznih računa - tuzemni prijenos porezne obveze', 'Izlazni računi', '1200'),
           ('Knjiga izlaznih računa - vlastita potrošnja', 'Izlazni računi', '1200'),
           ('Knjiga ulaznih računa', 'Ulazni računi', '2200'),
           ('Knjiga ulaznih računa - stjecanje dobara i usluge iz EU', 'Ulazni računi', '2200'),
           ('Knjiga ulaznih računa - usluge iz trećih zemalja', 'Ulazni računi', '2200'),
           ('Knjiga ulaznih računa - uvoz', 'Ulazni računi', '2200'),
           ('Knjiga ulaznih računa - tuzemni prijenos porezne obveze', 'Ulazni računi', '2200'),
           ('Knjiga ulaznih računa - R2 dobavljači', 'Ulazni računi', '2210'),
           ('Knjiga primitaka i izdataka', 'Bankovni izvod', '1000'),
           ('Knjiga dnevnih prometa', 'Dnevni prometi', '1020'))
UPDATE PorezneKnjige k
   SET DokumentKnjizenjaID = d.ID, KontoID = kp.ID
  FROM ponuda p
  JOIN ObrtniciDokumentiKnjizenja d ON d.Naziv = p.Dokument
  JOIN ObrtniciKontniPlan kp ON kp.Konto = p.Konto
 WHERE k.Naziv = p.Knjiga AND k.DokumentKnjizenjaID IS NULL AND k.KontoID IS NULL
   AND (SELECT count(*) FROM ObrtniciDokumentiKnjizenja d2 WHERE d2.Naziv = p.Dokument) = 1
   AND (SELECT count(*) FROM ObrtniciKontniPlan k2 WHERE k2.Konto = p.Konto) = 1;
