-- The deduction rows of a payroll made anew: a row for each active deduction of the employee in
-- the run's entity and income kind, to be calculated with the payroll.
CREATE OR REPLACE FUNCTION PlacaObustaveZaglavlja(zid uuid) RETURNS void
LANGUAGE sql AS $$
    DELETE FROM PlacaObustavePrometna WHERE ZaglavljeID = zid;
    INSERT INTO PlacaObustavePrometna (ZaglavljeID, DjelatnikObustaveID, Iznos)
    SELECT H.ID, DJ.ID, 0
      FROM PlacaZaglavlja H
      JOIN PlacaObracunParametri R ON R.ID = H.ObracunID
      JOIN PlacaDjelatnikObustave DJ ON DJ.DjelatnikID = H.DjelatnikID AND DJ.ObustavaAktivna = 1
      JOIN PlacaObustave O ON O.ID = DJ.ZaglavljeID
     WHERE H.ID = zid AND O.RadnaOrganizacijaID = R.RadnaOrganizacijaID AND O.VrstaDohotkaID = R.VrstaDohotkaID;
$$;
