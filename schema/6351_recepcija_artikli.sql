-- The receptionist keeps his services (the nights, the day stays, the extras) in the goods register
-- his menu opens for "Recepcija": the articles and their code lists are written with the rights of
-- "Recepcija" too, as with those of the other modules that keep articles (4850, 5250).
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci, SvaPisanja, PristupPise)
SELECT mt.Tablica, 'Recepcija', mt.VazniPodaci, mt.SvaPisanja, mt.PristupPise
  FROM ModuliTablice mt
 WHERE mt.Modul = 'Prodaja'
   AND lower(mt.Tablica::text) IN ('fakturiranjeroba', 'fakturiranjeatributi', 'fakturiranjeatributistavke',
                                   'fakturiranjebrand', 'fakturiranjegrupeproizvoda', 'fakturiranjejedinicemjere',
                                   'fakturiranjeklasifikatori', 'fakturiranjeklasifikatoriatributi',
                                   'fakturiranjepozicije', 'fakturiranjerobaatributi', 'fakturiranjerobakemikalije',
                                   'fakturiranjerobaveznatablica', 'fakturiranjerobavozila', 'fakturiranjekeuboznake')
ON CONFLICT DO NOTHING;
