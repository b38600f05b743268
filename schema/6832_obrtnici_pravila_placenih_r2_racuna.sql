-- The craftsmen's paid R2 invoices on the shipped craftsmen's chart: a user's settings row that
-- names none of the rules of their voucher takes those a new row starts with (the unpaid invoice on
-- 2210 and its input VAT on 1409, the carrier items on 2211, the paid input VAT on 1400, the kind
-- "Plaćeni R2 računi", the main incoming book), each only where the chart or the kinds have it; a
-- row with rules of its own keeps them, and the automatic posting stays as the user set it.
\i obrtnici/obrtnicipostavke_konto.sql

UPDATE ObrtniciPostavke p
   SET R2R2IznosKontoID = ObrtniciPostavke_konto('2210'),
       R2R2PretporezKontoID = ObrtniciPostavke_konto('1409'),
       R2R2Pretporez13KontoID = ObrtniciPostavke_konto('1409'),
       R2R2Pretporez5KontoID = ObrtniciPostavke_konto('1409'),
       R2IznosKontoID = ObrtniciPostavke_konto('2211'),
       R2PretporezKontoID = ObrtniciPostavke_konto('1400'),
       R2Pretporez13KontoID = ObrtniciPostavke_konto('1400'),
       R2Pretporez5KontoID = ObrtniciPostavke_konto('1400'),
       R2DokumentID = (SELECT d.ID FROM ObrtniciDokumentiKnjizenja d WHERE d.Naziv = 'Plaćeni R2 računi'
                        ORDER BY d.ID LIMIT 1),
       R2KnjigaURAID = coalesce(p.R2KnjigaURAID, FinancijskoPostavke_knjiga('URA'))
 WHERE num_nonnulls(p.R2R2IznosKontoID, p.R2R2PretporezKontoID, p.R2R2Pretporez13KontoID, p.R2R2Pretporez5KontoID,
                    p.R2IznosKontoID, p.R2PretporezKontoID, p.R2Pretporez13KontoID, p.R2Pretporez5KontoID,
                    p.R2DokumentID) = 0
   AND ObrtniciPostavke_konto('2210') IS NOT NULL;
