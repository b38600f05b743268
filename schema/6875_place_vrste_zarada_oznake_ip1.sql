-- The marks of form IP1 of the shipped wage kinds of salaries (GR.PG.STAV, group VI): the pay for
-- regular work ("Plaća" in hours, "Bruto plaća" as a gross amount) item 2.1 of VI.2, overtime 3.1,
-- the work at night, on Sunday and on a holiday 4.1 to 4.3, the compensations the employer bears
-- (annual leave, a public holiday, sick leave up to 42 days) 5.1 to 5.3, and the sick pay borne
-- by the health insurance fund item 3.1 of VI.3. A database whose shipped kinds came without
-- them gets them on every salary kind of these names that has no mark; a mark the user gave stays.
UPDATE PlacaVrsteZarada v SET AopObrazacIP1 = m.Oznaka
  FROM (VALUES ('Plaća', '06.02.0201'), ('Bruto plaća', '06.02.0201'), ('Prekovremeni rad', '06.02.0301'),
               ('Rad noću', '06.02.0401'), ('Rad nedjeljom', '06.02.0402'), ('Rad na blagdan', '06.02.0403'),
               ('Naknada za godišnji odmor', '06.02.0501'), ('Naknada za državni blagdan', '06.02.0502'),
               ('Naknada za bolovanje do 42 dana', '06.02.0503'),
               ('Naknada za bolovanje na teret HZZO-a', '06.03.0301')) m(Naziv, Oznaka),
       PlacaVrsteDohotka d
 WHERE v.Naziv = m.Naziv AND d.ID = v.VrstaDohotkaID AND d.Naziv = 'Plaća'
   AND coalesce(trim(v.AopObrazacIP1), '') = '';
