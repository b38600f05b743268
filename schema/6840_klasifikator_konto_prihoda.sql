-- The revenue account a classifier gives its new goods and services (an article's own revenue
-- account is where the automatic posting of issued invoices and cash sales puts its revenue, before
-- the rule's slot). The shipped "Usluge" gives 7510 "Prihodi od prodaje usluga u zemlji", so a
-- service no longer posts to the goods' revenue 7600. An older database's shipped classifier gets
-- it here when its chart has the account and the administrator set none, and its services that
-- name no revenue account of their own take it too; an account chosen by hand is kept.
ALTER TABLE FakturiranjeKlasifikatori ADD COLUMN IF NOT EXISTS DefKontoID uuid;

UPDATE FakturiranjeKlasifikatori k
   SET DefKontoID = kp.ID
  FROM KontniPlan kp
 WHERE kp.Konto = '7510'
   AND k.Oznaka = '2'
   AND k.Naziv = 'Usluge'
   AND coalesce(k.DefUsluga, 0) = 1
   AND k.DefKontoID IS NULL;

UPDATE FakturiranjeRoba r
   SET KontoID = k.DefKontoID
  FROM FakturiranjeKlasifikatori k
 WHERE k.ID = r.KlasifikatorID
   AND k.Oznaka = '2'
   AND k.Naziv = 'Usluge'
   AND k.DefKontoID IS NOT NULL
   AND coalesce(r.Usluga, 0) = 1
   AND r.KontoID IS NULL;
