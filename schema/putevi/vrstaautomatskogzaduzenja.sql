-- Whether a document kind is one the automatic charge of goods sold at the till writes: an
-- incoming debit kind that goods or a business unit name as their charge document, or the
-- issue note of raw materials such a charge kind names. Goods, units and document kinds are
-- written only by the sales, stock and production modules (ModuliTablice), never with the till's
-- right alone.
CREATE OR REPLACE FUNCTION welmo_putevi.VrstaAutomatskogZaduzenja(vrsta uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    WITH zaduzenja AS (
        SELECT d.ID, d.IzdatnicaRepromaterijalaID FROM public.FakturiranjeDokumenti d
         WHERE coalesce(d.Ulazni, 0) = 1 AND coalesce(d.Dugovni, 0) = 1
           AND (EXISTS (SELECT 1 FROM public.FakturiranjeRoba r WHERE r.ProizvodnjaDokumentAutomatskogZaduzenjaID = d.ID)
                OR EXISTS (SELECT 1 FROM public.FakturiranjePoslovneJedinice pj
                            WHERE d.ID IN (pj.ProizvodnjaDokumentZaduzenjaID, pj.ProizvodnjaDokumentZaduzenjaSklReproID))))
    SELECT vrsta IS NOT NULL
           AND EXISTS (SELECT 1 FROM zaduzenja z WHERE vrsta IN (z.ID, z.IzdatnicaRepromaterijalaID))
$$;
