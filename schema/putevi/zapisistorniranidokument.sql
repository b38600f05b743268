-- Records the source the storno's path moves to "S", with the storno document this transaction
-- wrote for it (the first record stays); forgets it when it gets a letter that does not hold.
CREATE OR REPLACE FUNCTION welmo_putevi.ZapisiStorniraniDokument() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    oznaka text;
BEGIN
    SELECT s.Oznaka::text INTO oznaka FROM public.StatusiKnjizenja s WHERE s.ID = NEW.StatusKnjizenjaID;
    IF oznaka = 'S' THEN
        IF welmo_putevi.PutOtvoren('storno_dokumenta'::text, NEW.ID) THEN
            INSERT INTO welmo_putevi.StorniraniDokumenti (Izvor, Storno)
            SELECT NEW.ID, r.RacunID
              FROM public.FakturiranjeZaglavljaReference r
             WHERE r.TemeljniDokumentID = NEW.ID AND r.Storniranje = 1 AND r.RacunID IS DISTINCT FROM NEW.ID
               AND welmo_putevi.NovoZaglavlje(r.RacunID)
             ORDER BY r.RacunID
             LIMIT 1
            ON CONFLICT DO NOTHING;
        END IF;
    ELSIF oznaka IS NULL OR oznaka NOT IN ('Z', 'K', 'O', 'F', 'A') THEN
        DELETE FROM welmo_putevi.StorniraniDokumenti d WHERE d.Izvor = NEW.ID;
    END IF;
    RETURN NULL;
END
$$;
