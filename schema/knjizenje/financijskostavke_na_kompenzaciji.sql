CREATE OR REPLACE FUNCTION FinancijskoStavke_na_kompenzaciji() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    SELECT k.Broj, to_char(k.Datum, 'DD.MM.YYYY.') AS Datum, s.Opis INTO r
      FROM stare s
      JOIN (SELECT StavkaID, ZaglavljeID FROM FinancijskoKompenzacijeStavkeIzlazi
            UNION ALL
            SELECT StavkaID, ZaglavljeID FROM FinancijskoKompenzacijeStavkeUlazi) x ON x.StavkaID = s.ID
      JOIN FinancijskoKompenzacijeZaglavlja k ON k.ID = x.ZaglavljeID
     ORDER BY k.Datum, k.Broj LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'Stavka "%" je na kompenzaciji broj % od % i ne može se obrisati. Najprije je uklonite s kompenzacije.',
            COALESCE(r.Opis, ''), r.Broj, COALESCE(r.Datum, '')
            USING ERRCODE = 'P0001';
    END IF;
    RETURN NULL;
END $$;
