-- The municipalities' REGOS code for a database whose shipped municipalities came without it: the
-- code is the JOPPD code without its leading zero (its four digits and the check digit), as the
-- initial data now ship it; a code the user entered stays.
UPDATE Opcine SET SifraOpcineREGOS = substr(Sifra_5, 2)
 WHERE SifraOpcineREGOS IS NULL AND Sifra_5 ~ '^0[0-9]{4}$';
