-- The member states of the European Union with their VAT prefixes (Greece "EL"), which the EU
-- sales list, the VAT return's EU lines and the partners' VAT numbers read from a partner's
-- country: a new installation ships them all. A database whose list came with a few gets the
-- missing ones here; a country it has by its two-letter code keeps its row, and a new database,
-- whose list the first run fills, gets nothing here.
INSERT INTO Drzave (Naziv, OznakaDvoslovna, OznakaTroslovna, OznakaBrojcana, OznakaVAT)
SELECT v.Naziv, v.Dvoslovna, v.Troslovna, v.Brojcana, v.VAT
  FROM (VALUES ('Belgija', 'BE', 'BEL', '056', 'BE'),
               ('Bugarska', 'BG', 'BGR', '100', 'BG'),
               ('Cipar', 'CY', 'CYP', '196', 'CY'),
               ('Češka', 'CZ', 'CZE', '203', 'CZ'),
               ('Danska', 'DK', 'DNK', '208', 'DK'),
               ('Estonija', 'EE', 'EST', '233', 'EE'),
               ('Finska', 'FI', 'FIN', '246', 'FI'),
               ('Francuska', 'FR', 'FRA', '250', 'FR'),
               ('Grčka', 'GR', 'GRC', '300', 'EL'),
               ('Irska', 'IE', 'IRL', '372', 'IE'),
               ('Latvija', 'LV', 'LVA', '428', 'LV'),
               ('Litva', 'LT', 'LTU', '440', 'LT'),
               ('Luksemburg', 'LU', 'LUX', '442', 'LU'),
               ('Malta', 'MT', 'MLT', '470', 'MT'),
               ('Nizozemska', 'NL', 'NLD', '528', 'NL'),
               ('Poljska', 'PL', 'POL', '616', 'PL'),
               ('Portugal', 'PT', 'PRT', '620', 'PT'),
               ('Rumunjska', 'RO', 'ROU', '642', 'RO'),
               ('Slovačka', 'SK', 'SVK', '703', 'SK'),
               ('Španjolska', 'ES', 'ESP', '724', 'ES'),
               ('Švedska', 'SE', 'SWE', '752', 'SE')) v(Naziv, Dvoslovna, Troslovna, Brojcana, VAT)
 WHERE EXISTS (SELECT 1 FROM Drzave)
   AND NOT EXISTS (SELECT 1 FROM Drzave d WHERE upper(trim(d.OznakaDvoslovna)) = v.Dvoslovna);
