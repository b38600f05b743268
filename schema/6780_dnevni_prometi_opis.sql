-- The voucher kind of the daily turnover, "Dnevni prometi", of the three ledgers: the journal opens
-- the daily turnover's book of issued invoices on a kind described "BLA", the VAT return by collected
-- fees counts such a voucher in full, and the ledgers' "Dnevni prometi" lists it. A database whose
-- kind came described "DP", a description the program does not know, gets "BLA" here; a kind the
-- administrator described otherwise keeps its own.
UPDATE FinancijskoDokumentiKnjizenja d
   SET OpisDokumentaKnjizenjaID = (SELECT ID FROM OpisiDokumenataKnjizenja WHERE Naziv = 'BLA' LIMIT 1)
 WHERE d.Naziv = 'Dnevni prometi'
   AND d.OpisDokumentaKnjizenjaID IN (SELECT ID FROM OpisiDokumenataKnjizenja WHERE Naziv = 'DP')
   AND EXISTS (SELECT 1 FROM OpisiDokumenataKnjizenja WHERE Naziv = 'BLA');
UPDATE NeprofitnoDokumentiKnjizenja d
   SET OpisDokumentaKnjizenjaID = (SELECT ID FROM OpisiDokumenataKnjizenja WHERE Naziv = 'BLA' LIMIT 1)
 WHERE d.Naziv = 'Dnevni prometi'
   AND d.OpisDokumentaKnjizenjaID IN (SELECT ID FROM OpisiDokumenataKnjizenja WHERE Naziv = 'DP')
   AND EXISTS (SELECT 1 FROM OpisiDokumenataKnjizenja WHERE Naziv = 'BLA');
UPDATE ObrtniciDokumentiKnjizenja d
   SET OpisDokumentaKnjizenjaID = (SELECT ID FROM OpisiDokumenataKnjizenja WHERE Naziv = 'BLA' LIMIT 1)
 WHERE d.Naziv = 'Dnevni prometi'
   AND d.OpisDokumentaKnjizenjaID IN (SELECT ID FROM OpisiDokumenataKnjizenja WHERE Naziv = 'DP')
   AND EXISTS (SELECT 1 FROM OpisiDokumenataKnjizenja WHERE Naziv = 'BLA');
