-- The payees of the payroll payment orders that the public accounts of the state treasury and
-- the JOPPD payment rules fix, for databases made before the initial data carried them (a new
-- database gets the same values from constantvalues.ini). Under JOPPD every payer, legal or
-- natural person, pays with model HR68 and the reference <code>-<OIB>-<JOPPD mark>: pension
-- insurance of the 1st pillar 8168 and health insurance 8478 to the state budget, the 2nd pillar
-- 2003, and the income tax on pay 1406 to the account of the employee's municipality. Only
-- what the user has left empty is filled.

-- The purpose codes of the orders (ISO 20022 external purpose codes): the HUB-3 slip's 2D code
-- needs one on every order, "OTHR" for the contributions and "TAXS" for the income tax.
INSERT INTO NaloziSifreNamjena (Sifra, Naziv, Klasifikacija)
SELECT v.sifra, v.naziv, v.klasifikacija
  FROM (VALUES ('SALA', 'Plaća', 'Plaće i naknade'), ('PENS', 'Mirovina', 'Plaće i naknade'),
               ('TAXS', 'Plaćanje poreza', 'Porezi'), ('VATX', 'Plaćanje PDV-a', 'Porezi'),
               ('GOVT', 'Plaćanje državi', 'Država'), ('SUPP', 'Plaćanje dobavljaču', 'Opća plaćanja'),
               ('COST', 'Troškovi', 'Opća plaćanja'), ('RENT', 'Najamnina', 'Opća plaćanja'),
               ('ELEC', 'Električna energija', 'Komunalije'), ('WTER', 'Voda', 'Komunalije'),
               ('PHON', 'Telefon', 'Komunalije'), ('INTE', 'Kamate', 'Financije'),
               ('LOAN', 'Kredit', 'Financije'), ('LOAR', 'Otplata kredita', 'Financije'),
               ('ANNI', 'Anuitet', 'Financije'), ('INSU', 'Osiguranje', 'Financije'),
               ('OTHR', 'Ostalo', 'Opća plaćanja')) AS v (sifra, naziv, klasifikacija)
 WHERE EXISTS (SELECT 1 FROM PlacaOsnovniDoprinosi) -- a database with its initial data already
   AND NOT EXISTS (SELECT 1 FROM NaloziSifreNamjena N WHERE N.Sifra = v.sifra);

UPDATE PlacaOsnovniDoprinosiStavke S
   SET VirmanPrimateljNaziv1Red = v.naziv,
       VirmanPrimateljMjesto = coalesce(nullif(S.VirmanPrimateljMjesto, ''), 'Zagreb'),
       VirmanBrojRacunaPrimatelja = v.racun,
       VirmanPrimateljModelPravneOsobe = coalesce(nullif(S.VirmanPrimateljModelPravneOsobe, ''), 'HR68'),
       VirmanPrimateljModelFizickeOsobe = coalesce(nullif(S.VirmanPrimateljModelFizickeOsobe, ''), 'HR68'),
       VirmanPrimateljPozivNaBrojPravneOsobe =
           coalesce(nullif(S.VirmanPrimateljPozivNaBrojPravneOsobe, ''), v.poziv),
       VirmanPrimateljPozivNaBrojFizickeOsobe =
           coalesce(nullif(S.VirmanPrimateljPozivNaBrojFizickeOsobe, ''), v.poziv),
       VirmanPrimateljSifraNamjeneID = coalesce(S.VirmanPrimateljSifraNamjeneID,
                                                (SELECT N.ID FROM NaloziSifreNamjena N
                                                  WHERE N.Sifra = 'OTHR' ORDER BY N.InsertTime LIMIT 1))
  FROM PlacaOsnovniDoprinosi D,
       (VALUES ('izMIO1_punoRV', 'Državni proračun Republike Hrvatske', 'HR1210010051863000160', '8168'),
               ('izMIO1s2_punoRV', 'Državni proračun Republike Hrvatske', 'HR1210010051863000160', '8168'),
               ('izMIO2_punoRV', 'Doprinos za mirovinsko osiguranje - II. stup', 'HR7610010051700036001',
                '2003'),
               ('naZDRAVSTVENO', 'Državni proračun Republike Hrvatske', 'HR6510010051550100001', '8478'))
           AS v (sifra, naziv, racun, poziv)
 WHERE D.ID = S.ZaglavljeID AND D.Sifra = v.sifra
   AND coalesce(S.VirmanBrojRacunaPrimatelja, '') = ''
   AND coalesce(S.VirmanPrimateljNaziv1Red, '') = '';

UPDATE Opcine
   SET VirmanPlacaPrimateljNaziv1Red = coalesce(nullif(VirmanPlacaPrimateljNaziv1Red, ''), 'Porez na dohodak'),
       VirmanPlacaPrimateljModelPravneOsobe = 'HR68',
       VirmanPlacaPrimateljModelFizickeOsobe = 'HR68',
       VirmanPlacaPrimateljPozivNaBrojPravneOsobe = '1406',
       VirmanPlacaPrimateljPozivNaBrojFizickeOsobe = '1406',
       VirmanPrimateljSifraNamjeneID = coalesce(VirmanPrimateljSifraNamjeneID,
                                                (SELECT N.ID FROM NaloziSifreNamjena N
                                                  WHERE N.Sifra = 'TAXS' ORDER BY N.InsertTime LIMIT 1))
 WHERE VirmanBrojRacunaPrimatelja LIKE 'HR%'
   AND coalesce(VirmanPlacaPrimateljModelPravneOsobe, '') = ''
   AND coalesce(VirmanPlacaPrimateljModelFizickeOsobe, '') = ''
   AND coalesce(VirmanPlacaPrimateljPozivNaBrojPravneOsobe, '') = ''
   AND coalesce(VirmanPlacaPrimateljPozivNaBrojFizickeOsobe, '') = '';

-- The banks' mark in the names of the aggregate-order files: the bank code of the BIC.
UPDATE Banke SET Oznaka = upper(left(SWIFT::text, 4))
 WHERE coalesce(trim(Oznaka::text), '') = ''
   AND upper(trim(SWIFT::text)) ~ '^[A-Z]{6}[A-Z0-9]{2}([A-Z0-9]{3})?$';
