-- A run is either an advance or paid after one, never both; rows from before stay as they are.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'placaobracunparametri_akontacija') THEN
        ALTER TABLE PlacaObracunParametri ADD CONSTRAINT PlacaObracunParametri_Akontacija
            CHECK (NOT (coalesce(IsplataAkontacije, 0) = 1 AND coalesce(PoAkontaciji, 0) = 1)) NOT VALID;
    END IF;
END
$$;
