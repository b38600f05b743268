-- The paths' records of the headers whose status one statement changed, for all of them at once
-- (the rules of OdvojiDokumentPuta and ZapisiStorniraniDokument, which did it header by header): a
-- document leaves its path's run for good when it leaves the status the run writes it in (the
-- automatic charge's at any change of its status); the source the storno's path moves to "S" is
-- recorded with the storno document this transaction wrote for it (the first record stays), and
-- forgotten when it gets a letter that does not hold.
CREATE OR REPLACE FUNCTION welmo_putevi.PromjeneStatusaDokumenata() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM nove n JOIN stare o ON o.ID = n.ID
                    WHERE o.StatusKnjizenjaID IS DISTINCT FROM n.StatusKnjizenjaID) THEN
        RETURN NULL;
    END IF;
    WITH p AS (SELECT n.ID, s.Oznaka::text AS Oznaka
                 FROM nove n JOIN stare o ON o.ID = n.ID
                 LEFT JOIN public.StatusiKnjizenja s ON s.ID = n.StatusKnjizenjaID
                WHERE o.StatusKnjizenjaID IS DISTINCT FROM n.StatusKnjizenjaID)
    DELETE FROM welmo_putevi.DokumentiPuteva d
     USING p
     WHERE d.Kljuc = p.ID
       AND ((d.Put = 'knjizenje_racuna_blagajne' AND p.Oznaka IS DISTINCT FROM 'Z')
            OR (d.Put = 'generiranje_zaduzenja' AND p.Oznaka IS DISTINCT FROM 'A')
            OR d.Put = 'automatsko_zaduzenje');
    WITH p AS (SELECT n.ID, s.Oznaka::text AS Oznaka
                 FROM nove n JOIN stare o ON o.ID = n.ID
                 LEFT JOIN public.StatusiKnjizenja s ON s.ID = n.StatusKnjizenjaID
                WHERE o.StatusKnjizenjaID IS DISTINCT FROM n.StatusKnjizenjaID)
    INSERT INTO welmo_putevi.StorniraniDokumenti (Izvor, Storno)
    SELECT DISTINCT ON (p.ID) p.ID, r.RacunID
      FROM p
      JOIN public.FakturiranjeZaglavljaReference r ON r.TemeljniDokumentID = p.ID
     WHERE p.Oznaka = 'S' AND r.Storniranje = 1 AND r.RacunID IS DISTINCT FROM p.ID
       AND welmo_putevi.PutOtvoren('storno_dokumenta'::text, p.ID) AND welmo_putevi.NovoZaglavlje(r.RacunID)
     ORDER BY p.ID, r.RacunID
    ON CONFLICT DO NOTHING;
    WITH p AS (SELECT n.ID, s.Oznaka::text AS Oznaka
                 FROM nove n JOIN stare o ON o.ID = n.ID
                 LEFT JOIN public.StatusiKnjizenja s ON s.ID = n.StatusKnjizenjaID
                WHERE o.StatusKnjizenjaID IS DISTINCT FROM n.StatusKnjizenjaID)
    DELETE FROM welmo_putevi.StorniraniDokumenti d
     USING p
     WHERE d.Izvor = p.ID AND (p.Oznaka IS NULL OR p.Oznaka NOT IN ('S', 'Z', 'K', 'O', 'F', 'A'));
    RETURN NULL;
END
$$;
