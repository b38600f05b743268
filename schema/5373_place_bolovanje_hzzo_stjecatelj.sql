-- The shipped wage kind of sick pay borne by the health insurance fund (HZZO), which the employer
-- pays on the fund's behalf, goes into the JOPPD return with the recipient code 5201 (an insured
-- person whose sick pay is borne by the compulsory health insurance, in general) and no receipt
-- or contribution obligation (0000), not as a salary (0001). Installations that still have the
-- shipped row with the salary's code get the right one; a row the user changed stays as it is.
UPDATE PlacaVrsteZarada v SET StjecateljPrimitakaID = s.ID
  FROM PlacaStjecateljiPrimitaka s, PlacaStjecateljiPrimitaka staro, PlacaPrimici_ObvezeDoprinosa p
 WHERE s.Oznaka = '5201' AND staro.Oznaka = '0001' AND p.Oznaka = '0000'
   AND v.Naziv = 'Naknada za bolovanje na teret HZZO-a' AND v.StjecateljPrimitakaID = staro.ID
   AND v.Primitak_ObvezaDoprinosaID = p.ID;
