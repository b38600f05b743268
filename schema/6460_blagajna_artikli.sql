-- The cashier keeps the till's goods and services in the goods register his menu opens for
-- "POS blagajna" ("Artikli: Roba/Usluge", for the holders of the right "MaticniPodaci"): the
-- articles and their code lists are written with the rights of "POS blagajna" too, as with those
-- of the other modules that keep articles (4850, 5250, 6351).
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci, SvaPisanja, PristupPise)
SELECT mt.Tablica, 'POS blagajna', mt.VazniPodaci, mt.SvaPisanja, mt.PristupPise
  FROM ModuliTablice mt
 WHERE mt.Modul = 'Prodaja'
   AND lower(mt.Tablica::text) IN ('fakturiranjeroba', 'fakturiranjeatributi', 'fakturiranjeatributistavke',
                                   'fakturiranjebrand', 'fakturiranjegrupeproizvoda', 'fakturiranjejedinicemjere',
                                   'fakturiranjeklasifikatori', 'fakturiranjeklasifikatoriatributi',
                                   'fakturiranjepozicije', 'fakturiranjerobaatributi', 'fakturiranjerobakemikalije',
                                   'fakturiranjerobaveznatablica', 'fakturiranjerobavozila', 'fakturiranjekeuboznake')
ON CONFLICT DO NOTHING;
