-- The employee's net and hours of the average over the given number of calendar months before
-- the month (runs of "Plaća"; the wage kinds that enter the average, their hours only when they
-- enter the hourly count too), the base of a line paid by the hourly average.
CREATE OR REPLACE FUNCTION PlacaProsjekDjelatnika(djelatnik uuid, godina integer, mjesec integer, mjeseci integer)
RETURNS TABLE (neto numeric, sati numeric)
LANGUAGE sql STABLE AS $$
    SELECT sum(S.NetoPlaca), sum(S.BrojSati) FILTER (WHERE V.UlaziUSatnicu = 1)
      FROM PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID
      JOIN PlacaObracunParametri P ON P.ID = Z.ObracunID
      JOIN PlacaVrsteDohotka D ON D.ID = P.VrstaDohotkaID AND D.Naziv = 'Plaća'
      JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID AND V.UlaziUProsjek = 1
     WHERE Z.DjelatnikID = djelatnik
       AND P.GodinaObracuna * 12 + P.MjesecObracuna >= godina * 12 + mjesec - mjeseci
       AND P.GodinaObracuna * 12 + P.MjesecObracuna < godina * 12 + mjesec
$$;
