-- The way of payment of the shipped wage kinds of salaries: paid to the employee's current
-- account (the JOPPD's 16.1 code "1"), as a new database ships them. Without it each line of such
-- a kind is refused until a way of payment is chosen, and the JOPPD return names every employee
-- whose record holds none. Only a shipped kind (by its name, of the income kind "Plaća") that has
-- no way of payment gets it; lines already entered keep theirs.
UPDATE PlacaVrsteZarada V
   SET NacinIsplateID = (SELECT N.ID FROM PlacaNaciniIsplate N WHERE N.Oznaka = '1' ORDER BY N.ID LIMIT 1)
  FROM PlacaVrsteDohotka D
 WHERE D.ID = V.VrstaDohotkaID
   AND D.Naziv = 'Plaća'
   AND V.NacinIsplateID IS NULL
   AND V.Naziv IN ('Plaća', 'Bruto plaća', 'Prekovremeni rad', 'Rad noću', 'Rad nedjeljom', 'Rad na blagdan',
                   'Naknada za godišnji odmor', 'Naknada za državni blagdan',
                   'Naknada za bolovanje do 42 dana', 'Naknada za bolovanje na teret HZZO-a')
   AND EXISTS (SELECT 1 FROM PlacaNaciniIsplate N WHERE N.Oznaka = '1');
