-- An employee's deduction with an instalment paid in a closed payroll run is not deleted: the
-- instalment is part of what the run paid (its payment orders, the deduction's balance, the
-- reports of the year) and would go with it. Such a deduction is stopped by clearing "Obustava
-- aktivna"; one whose instalments are all in open runs is deleted with them.
CREATE OR REPLACE FUNCTION PlacaObustavaIsplaceneRate() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    broj integer;
BEGIN
    SELECT P.BrojObracunaUGodini INTO broj
      FROM PlacaObustavePrometna R JOIN PlacaZaglavlja Z ON Z.ID = R.ZaglavljeID
      JOIN PlacaObracunParametri P ON P.ID = Z.ObracunID
     WHERE R.DjelatnikObustaveID = OLD.ID AND coalesce(P.PlacaObracunata, 0) = 1 AND coalesce(R.Iznos, 0) <> 0
     ORDER BY P.DatumIsplate LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'Obustava ima ratu isplaćenu u zaključenom obračunu % i ne može se obrisati: '
                        'isključite je (Obustava aktivna).', broj
              USING ERRCODE = 'P0001';
    END IF;
    RETURN OLD;
END
$$;
