-- The goods-document lines keep one index per way they are read. Every line written updates
-- each of them, whether a query reads it or not:
-- - FakturiranjeStavke_Roba (the goods key, 0500) is the leading column of
--   FakturiranjeStavke_RobaLOT (goods key and lot, 0550), which serves every search, join and
--   order by the goods key as well;
-- - FakturiranjeStavke_IzlazniDokument (0518) is read only by an equality with a line's key (the
--   record of the line an output document came from) or by "IS NOT NULL": the lines of most
--   documents have none, and an index of only the lines that have one serves both.
DROP INDEX IF EXISTS FakturiranjeStavke_Roba;

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_indexes
                    WHERE schemaname = 'public' AND indexname = 'fakturiranjestavke_izlaznidokumentpostoji') THEN
        CREATE INDEX FakturiranjeStavke_IzlazniDokumentPostoji ON FakturiranjeStavke (IzlazniDokumentID)
            WHERE IzlazniDokumentID IS NOT NULL;
    END IF;
END $$;
DROP INDEX IF EXISTS FakturiranjeStavke_IzlazniDokument;
