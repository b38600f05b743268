-- Whether a run may still write an existing document on its path: true for a document no hold
-- keeps (no status, or one whose lines are open) and for one the path may name (`KljucPuta`,
-- 1585). The till's booking asks it of the day's documents before it takes one: a day's document
-- that was posted, or that left its closed status once, is no longer the booking's, and the day's
-- next receipts go into a new document of the day instead of being refused line by line.
-- (In PL/pgSQL, so that its statement keeps its plan for the session instead of being planned
-- again by every statement that asks it.)
CREATE OR REPLACE FUNCTION welmo_putevi.PutPrimaDokument(put text, kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN NOT EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
                         JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
                        WHERE z.ID = PutPrimaDokument.kljuc AND s.Oznaka IN ('Z', 'K', 'O', 'F', 'A'))
        OR welmo_putevi.KljucPuta(PutPrimaDokument.put, PutPrimaDokument.kljuc);
END
$$;
