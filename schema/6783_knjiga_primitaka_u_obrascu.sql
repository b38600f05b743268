-- The craftsmen's shipped book of receipts and expenses, "Knjiga primitaka i izdataka": the VAT
-- return by collected fees counts the payments entered in a receipts book that is not kept out of
-- the return, and the books' register shows no such box for it. A database whose book came marked
-- "Ne ulazi u PDV obrazac" counted none of its craftsman's payments; the mark is taken off here.
UPDATE PorezneKnjige k
   SET NeUlaziUPDVObrazac = 0
 WHERE k.Naziv = 'Knjiga primitaka i izdataka'
   AND k.NeUlaziUPDVObrazac = 1
   AND k.OpisPorezneKnjigeID IN (SELECT ID FROM OpisiPoreznihKnjiga WHERE Naziv = 'KPI');
