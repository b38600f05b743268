-- The payment codes of personal receipts as the banks read them (three digits: 100 pay, 110 the
-- part of the pay protected from garnishment paid to the protected account, 120 the rest of the
-- pay of an employee with a protected account, 130 other income), with the purpose code each
-- transfer carries; a database whose initial data came with the ISO purpose codes as the
-- receipts' codes gets its pay and other-income rows renamed, so the wage kinds keep their links.
-- And the kinds of garnishment a garnishment run's orders name (NaloziVrsteUstega), shared by
-- every entity and kept by the payment orders' module.

UPDATE NaloziVrsteOsobnihPrimanja SET Oznaka = '100', Naziv = 'Plaća' WHERE Oznaka = 'SALA';
UPDATE NaloziVrsteOsobnihPrimanja SET Oznaka = '130', Naziv = 'Drugi dohodak' WHERE Oznaka = 'OTHR';
INSERT INTO NaloziVrsteOsobnihPrimanja (Oznaka, Naziv, SifraOpisaPlacanja)
SELECT v.o, v.n, 'SALA'
  FROM (VALUES ('110', 'Dio plaće izuzet od ovrhe (zaštićeni račun)'),
               ('120', 'Dio plaće koji nije izuzet od ovrhe (redovni račun)')) v(o, n)
 WHERE EXISTS (SELECT 1 FROM NaloziVrsteOsobnihPrimanja)
   AND NOT EXISTS (SELECT 1 FROM NaloziVrsteOsobnihPrimanja x WHERE x.Oznaka = v.o);

CREATE TABLE IF NOT EXISTS NaloziVrsteUstega (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Oznaka citext CHECK (length(Oznaka) <= 3),
    Naziv citext CHECK (length(Naziv) <= 100));
SELECT ledger_dodaj_reviziju('NaloziVrsteUstega');
INSERT INTO NaloziVrsteUstega (Oznaka, Naziv)
SELECT v.o, v.n
  FROM (VALUES ('01', 'Ovrha na plaći'),
               ('02', 'Administrativna zabrana'),
               ('03', 'Zakonsko uzdržavanje')) v(o, n)
 WHERE NOT EXISTS (SELECT 1 FROM NaloziVrsteUstega x WHERE x.Oznaka = v.o);

INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('NaloziVrsteUstega', 'Nalozi za plaćanje', true)
ON CONFLICT DO NOTHING;
