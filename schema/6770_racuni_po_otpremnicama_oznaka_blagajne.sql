-- The till mark of the invoice kind of delivery notes, "Računi po otpremnicama": its invoices are
-- numbered "number-premises-register" when they close, so the kind ships with a register mark of
-- its own (5). A database whose kind came without one gets it here; a kind that has a mark keeps
-- it, and a mark another kind or a till holds already is left to the administrator.
UPDATE FakturiranjeDokumenti d
   SET FiskalnaOznakaBlagajne = '5'
 WHERE d.Naziv = 'Računi po otpremnicama'
   AND coalesce(trim(d.FiskalnaOznakaBlagajne::text), '') = ''
   AND NOT EXISTS (SELECT 1 FROM FakturiranjeDokumenti o WHERE trim(o.FiskalnaOznakaBlagajne::text) = '5')
   AND NOT EXISTS (SELECT 1 FROM POSBlagajnaBlagajne b WHERE trim(b.FiskalnaOznakaBlagajne::text) = '5');
