-- The member states of the European Union among the countries: the buyers and suppliers of another
-- member state, their VAT numbers' prefixes (Greece "EL") and the recapitulative statement name
-- them, so every member state ships with its ISO codes and VAT prefix. A new database gets them
-- with its initial data; a database that got the first countries before gets the missing ones
-- here (a country kept by its name or its two-letter code is left as it is), and an empty table
-- is left to the initial data.
INSERT INTO Drzave (Naziv, OznakaDvoslovna, OznakaTroslovna, OznakaBrojcana, OznakaVAT)
SELECT n.Naziv, n.OznakaDvoslovna, n.OznakaTroslovna, n.OznakaBrojcana, n.OznakaVAT
  FROM (VALUES
    ('Belgija', 'BE', 'BEL', '056', 'BE'),
    ('Bugarska', 'BG', 'BGR', '100', 'BG'),
    ('Češka', 'CZ', 'CZE', '203', 'CZ'),
    ('Danska', 'DK', 'DNK', '208', 'DK'),
    ('Estonija', 'EE', 'EST', '233', 'EE'),
    ('Finska', 'FI', 'FIN', '246', 'FI'),
    ('Francuska', 'FR', 'FRA', '250', 'FR'),
    ('Grčka', 'GR', 'GRC', '300', 'EL'),
    ('Irska', 'IE', 'IRL', '372', 'IE'),
    ('Cipar', 'CY', 'CYP', '196', 'CY'),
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
    ('Švedska', 'SE', 'SWE', '752', 'SE')) AS n (Naziv, OznakaDvoslovna, OznakaTroslovna, OznakaBrojcana, OznakaVAT)
 WHERE EXISTS (SELECT 1 FROM Drzave)
   AND NOT EXISTS (SELECT 1 FROM Drzave d WHERE d.Naziv = n.Naziv OR d.OznakaDvoslovna = n.OznakaDvoslovna);
