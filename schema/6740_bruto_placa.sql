-- The wage kind of a monthly gross, "Bruto plaća": regular work entered as a gross amount, with
-- the marks, flags and payment kind of the shipped "Plaća" (entered in hours) and paid to the
-- current account, for a database whose shipped wage kinds came without it. Only a database that
-- already holds the shipped "Plaća" of salaries gets it here: a new one takes it with them from the
-- initial data.
INSERT INTO PlacaVrsteZarada (Naziv, VrstaDohotkaID, JMZaradaID, ObracunDoprinosa, ObracunPoreza,
                              UlaziUMirovinskiObrazac, KoeficijentVrsteZarada, ZasticenoOdOvrhe, RedovanRad,
                              UlaziUSatnicu, UlaziUProsjek, ObracunRadnogStaza, StjecateljPrimitakaID,
                              Primitak_ObvezaDoprinosaID, OznakaMjesecaUOSiguranjuID, NaloziVrstaOsobnogPrimanjaID,
                              NacinIsplateID)
SELECT 'Bruto plaća', v.VrstaDohotkaID, j.ID, 1, 1, 1, 1, 0, 1, 1, 1, 1, v.StjecateljPrimitakaID,
       v.Primitak_ObvezaDoprinosaID, v.OznakaMjesecaUOSiguranjuID, v.NaloziVrstaOsobnogPrimanjaID,
       (SELECT n.ID FROM PlacaNaciniIsplate n WHERE n.Oznaka = '1' ORDER BY n.ID LIMIT 1)
  FROM PlacaVrsteZarada v
  JOIN PlacaVrsteDohotka d ON d.ID = v.VrstaDohotkaID AND d.Naziv = 'Plaća'
  JOIN PlacaJMZarada j ON j.Naziv = 'Iznos bruto'
 WHERE v.Naziv = 'Plaća'
   AND NOT EXISTS (SELECT 1 FROM PlacaVrsteZarada x WHERE x.Naziv = 'Bruto plaća')
 ORDER BY v.ID
 LIMIT 1;
