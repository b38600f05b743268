-- The type (debit or credit document) of the non-profit ledger's shipped document kinds, on a
-- database installed before they carried one: without it the posting screen could not tell a
-- payment document from an invoice document, so a payment never offered its counter items, a
-- first item never offered its template, and the matchings of an item were not listed. Only a
-- shipped kind that still has no type is given the general ledger's type of the same kind.
WITH ponuda (Dokument, Tip) AS (
    VALUES ('Početno stanje', 'Dugovni'),
           ('Ulazni računi', 'Dugovni'),
           ('Izlazni računi', 'Dugovni'),
           ('Blagajna', 'Potražni'),
           ('Glavna blagajna', 'Potražni'),
           ('Bankovni izvod', 'Potražni'),
           ('Temeljnica', 'Potražni'),
           ('Dnevni prometi', 'Dugovni'))
UPDATE NeprofitnoDokumentiKnjizenja d
   SET TipDokumentaKnjizenjaID = t.ID
  FROM ponuda p
  JOIN TipoviDokumenataKnjizenja t ON t.Naziv = p.Tip
 WHERE d.Naziv = p.Dokument
   AND d.TipDokumentaKnjizenjaID IS NULL;
